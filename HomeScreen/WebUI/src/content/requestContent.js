import { hostBridge } from '../bridge/HostBridge.js';
import { cacheKeyOf } from './queryPath.js';
import { readCachedAnswer, storeAnswer } from './contentCache.js';
import { collectionOfQueryPath, normalizeAnswer } from './normalizeContent.js';
import { waitForBaseAddress } from './serverAddress.js';
import { isFresh, maxAgeMsOf, retryAfterMs, waitingUntil } from './refreshSchedule.js';

export const offlineMessage = 'Not cached and no connection to server.';

// A server that takes the connection and never answers must not keep a page loading for ever.
export const contentRequestTimeoutMs = 15000;

// A failed request; `retryAfterMs` is set when the server said how long to wait (429 or 503
// with Retry-After).
export class ContentRequestError extends Error {
  constructor(message, { status, retryAfterMs, cause } = {}) {
    super(message, { cause });
    this.status = status;
    this.retryAfterMs = retryAfterMs;
  }
}

// A GET of a content-server answer. With `validator` ({ etag, lastModified } of a stored
// answer) the request is conditional. Resolves with { notModified: true, ... } for a 304, else
// with the parsed JSON as `data`; both with the answer's validator and max-age.
export async function httpGetAnswer(url, { timeoutMs = contentRequestTimeoutMs, validator, now = Date.now } = {}) {
  // A timer of the page (not the transport's own time-out), so that it covers the whole request,
  // the body included.
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeoutMs);
  const headers = { Accept: 'application/json' };
  if (validator?.etag) {
    headers['If-None-Match'] = validator.etag;
  }
  if (validator?.lastModified) {
    headers['If-Modified-Since'] = validator.lastModified;
  }
  try {
    let response;
    let text;
    try {
      // The page keeps its own validators; the browser's cache must not answer in its place.
      response = await fetch(url, { signal: controller.signal, headers, cache: 'no-store' });
      text = await response.text();
    } catch (error) {
      if (controller.signal.aborted) {
        throw new ContentRequestError(`The content server did not answer within ${timeoutMs / 1000} s.`);
      }
      // The transport's own text differs between engines; one text for every refused connection.
      throw new ContentRequestError('Network Error', { cause: error });
    }
    const fields = {
      etag: response.headers.get('ETag') ?? undefined,
      lastModified: response.headers.get('Last-Modified') ?? undefined,
      maxAgeMs: maxAgeMsOf(response.headers.get('Cache-Control')),
    };
    if (response.status === 304 && validator) {
      return { notModified: true, ...fields };
    }
    if (response.status !== 200) {
      const waitMs =
        response.status === 429 || response.status === 503
          ? retryAfterMs(response.headers.get('Retry-After'), now())
          : undefined;
      throw new ContentRequestError(response.statusText || `HTTP status ${response.status}`, {
        status: response.status,
        retryAfterMs: waitMs,
      });
    }
    if (text === '') {
      throw new ContentRequestError('Empty answer from the content server.');
    }
    // An answer that is not JSON fails the request, so that the cached copy is used instead.
    return { notModified: false, data: JSON.parse(text), ...fields };
  } finally {
    clearTimeout(timer);
  }
}

export async function httpGetJson(url, options) {
  return (await httpGetAnswer(url, options)).data;
}

function isOnline() {
  return typeof navigator === 'undefined' || navigator.onLine !== false;
}

// One content-server query: fetched while online (and cached), else read from the cache. A cached
// answer still within its max-age is shown without asking; an older one with a validator makes
// the request conditional, and a 304 renews it. While the host names no server yet, a cached
// answer is shown at once; offline without one, the query fails instead of waiting.
export function requestContent(
  queryPath,
  cache,
  {
    bridge = hostBridge,
    // A simpler stand-in for `fetchAnswer`: gives the parsed answer of an address.
    get,
    fetchAnswer = get ? async (url) => ({ notModified: false, data: await get(url) }) : httpGetAnswer,
    online = isOnline,
    baseAddress = (waiting) => waitForBaseAddress(bridge, 100, waiting),
    collection = collectionOfQueryPath(queryPath),
    // Told where the answer came from, with its time and max-age: { fromCache: false, storedAt,
    // maxAgeMs } from the server or a cached answer still fresh, { fromCache: true, storedAt,
    // maxAgeMs, retryAfterMs } from the cache when the server could not be used (storedAt
    // undefined for records written without a time).
    onAnswer = () => {},
    // False: the server only (a background refresh): no cached answer, no waiting for an address;
    // a 304 still gives the cached data.
    useCache = true,
    // True: the user asked (a retry, a reload, the browser back online): the server is asked
    // even while the cached answer is fresh.
    force = false,
    now = Date.now,
  } = {},
) {
  const id = cacheKeyOf(queryPath);
  // The stored record with its data cleaned; undefined when there is none or it is unusable.
  const stored = async () => {
    const record = await readCachedAnswer(cache, id);
    if (!record) {
      return undefined;
    }
    try {
      return {
        ...record,
        data: normalizeAnswer(collection, record.data),
        storedAt: Number.isFinite(record.storedAt) ? record.storedAt : undefined,
      };
    } catch {
      return undefined;
    }
  };
  const cached = async () => (useCache ? stored() : undefined);
  const fromCache = (record, failure) => {
    onAnswer({
      fromCache: true,
      storedAt: record.storedAt,
      maxAgeMs: record.maxAgeMs,
      retryAfterMs: failure?.retryAfterMs,
    });
    return record.data;
  };
  const fetchFrom = async (base, record) => {
    if (online()) {
      try {
        const { pqversion, krprodtype, krlanguage } = await bridge.getPlanoraVersionInfo();
        const url = [base, pqversion, krprodtype, krlanguage, queryPath].join('/');
        const validator =
          record && (record.etag || record.lastModified)
            ? { etag: record.etag, lastModified: record.lastModified }
            : undefined;
        const answer = await fetchAnswer(url, { validator, now });
        // storedAt: when the answer arrived (or was confirmed), so that a page can say how old a
        // cached copy is and when it needs asking again.
        const storedAt = now();
        const maxAgeMs = answer.maxAgeMs ?? (answer.notModified ? record.maxAgeMs : undefined);
        const data = answer.notModified ? record.data : normalizeAnswer(collection, answer.data);
        const validatorOf = answer.notModified
          ? { etag: answer.etag ?? record.etag, lastModified: answer.lastModified ?? record.lastModified }
          : answer;
        storeAnswer(cache, {
          id,
          data,
          path: queryPath,
          storedAt,
          ...definedFields({ etag: validatorOf.etag, lastModified: validatorOf.lastModified, maxAgeMs }),
        });
        onAnswer({ fromCache: false, notModified: answer.notModified === true, storedAt, maxAgeMs });
        return data;
      } catch (error) {
        const fallback = useCache ? record : undefined;
        if (fallback) {
          return fromCache(fallback, error);
        }
        throw error;
      }
    }
    const fallback = useCache ? record : undefined;
    if (fallback) {
      return fromCache(fallback);
    }
    throw new Error(offlineMessage);
  };
  return new Promise((resolve, reject) => {
    let settled = false;
    const settle = (finish) => (value) => {
      if (!settled) {
        settled = true;
        finish(value);
      }
    };
    const whileWaiting = () => {
      if (!useCache) {
        // A refresh does not wait: the next one asks again.
        settle(reject)(new Error('The host names no content server yet.'));
        return;
      }
      cached().then((record) => {
        if (record && !settled) {
          settle(resolve)(fromCache(record));
        } else if (!online()) {
          settle(reject)(new Error(offlineMessage));
        }
      });
    };
    let record;
    stored()
      .then((found) => {
        record = found;
        // Within max-age nothing is sent: also not by a scheduled refresh, whose answer another
        // page of the window may have renewed meanwhile.
        if (!force && isFresh(record, now())) {
          onAnswer({
            fromCache: false,
            notModified: false,
            fromStore: true,
            storedAt: record.storedAt,
            maxAgeMs: record.maxAgeMs,
          });
          settle(resolve)(record.data);
          return undefined;
        }
        // Another page of the window failed on this query and waits: so does this one.
        const until = force ? undefined : waitingUntil(record, now());
        if (until !== undefined && record.data !== undefined) {
          const waiting = new ContentRequestError('The content server is asked again later.', {
            retryAfterMs: until - now(),
          });
          if (useCache) {
            settle(resolve)(fromCache(record, waiting));
          } else {
            settle(reject)(waiting);
          }
          return undefined;
        }
        return baseAddress({ onMissing: whileWaiting, isCancelled: () => settled });
      })
      .then((base) => (settled ? undefined : fetchFrom(base, record)))
      .then(settle(resolve), settle(reject));
  });
}

function definedFields(fields) {
  return Object.fromEntries(Object.entries(fields).filter(([, value]) => value !== undefined));
}

// Notes on the stored answer until when its query waits after a failure, for the other pages of
// the window. A record written meanwhile by a success is left alone.
export async function noteRetryAt(cache, queryPath, retryAt) {
  const id = cacheKeyOf(queryPath);
  const record = await readCachedAnswer(cache, id);
  if (!record || (Number.isFinite(record.retryAt) && record.retryAt >= retryAt) || isFresh(record, Date.now())) {
    return;
  }
  await storeAnswer(cache, { ...record, retryAt });
}
