import { hostBridge } from '../bridge/HostBridge.js';
import { cacheKeyOf } from './queryPath.js';
import { readCachedAnswer, storeAnswer } from './contentCache.js';
import { collectionOfQueryPath, normalizeAnswer } from './normalizeContent.js';
import { waitForBaseAddress } from './serverAddress.js';

export const offlineMessage = 'Not cached and no connection to server.';

// A server that takes the connection and never answers must not keep a page loading for ever.
export const contentRequestTimeoutMs = 15000;

export async function httpGetJson(url, { timeoutMs = contentRequestTimeoutMs } = {}) {
  // A timer of the page (not the transport's own time-out), so that it covers the whole request,
  // the body included.
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeoutMs);
  try {
    let response;
    let text;
    try {
      response = await fetch(url, { signal: controller.signal, headers: { Accept: 'application/json' } });
      text = await response.text();
    } catch (error) {
      if (controller.signal.aborted) {
        throw new Error(`The content server did not answer within ${timeoutMs / 1000} s.`);
      }
      // The transport's own text differs between engines; one text for every refused connection.
      throw new Error('Network Error', { cause: error });
    }
    if (response.status !== 200) {
      throw new Error(response.statusText || `HTTP status ${response.status}`);
    }
    if (text === '') {
      throw new Error('Empty answer from the content server.');
    }
    // An answer that is not JSON fails the request, so that the cached copy is used instead.
    return JSON.parse(text);
  } finally {
    clearTimeout(timer);
  }
}

function isOnline() {
  return typeof navigator === 'undefined' || navigator.onLine !== false;
}

// One content-server query: fetched while online (and cached), else read from the cache. While
// the host names no server yet, a cached answer is shown at once; offline without one, the
// query fails instead of waiting.
export function requestContent(
  queryPath,
  cache,
  {
    bridge = hostBridge,
    get = httpGetJson,
    online = isOnline,
    baseAddress = (waiting) => waitForBaseAddress(bridge, 100, waiting),
    collection = collectionOfQueryPath(queryPath),
    // Told where the answer came from: { fromCache: false } from the server, { fromCache: true,
    // storedAt } from the cache (storedAt undefined for records written without a time).
    onAnswer = () => {},
    // False: the server only (a background refresh): no cached answer, no waiting for an address.
    useCache = true,
    now = Date.now,
  } = {},
) {
  const id = cacheKeyOf(queryPath);
  // The cached answer, cleaned; undefined when there is none or it is unusable.
  const cached = async () => {
    if (!useCache) {
      return undefined;
    }
    const record = await readCachedAnswer(cache, id);
    if (!record) {
      return undefined;
    }
    try {
      const data = normalizeAnswer(collection, record.data);
      return { data, storedAt: Number.isFinite(record.storedAt) ? record.storedAt : undefined };
    } catch {
      return undefined;
    }
  };
  const fromCache = (record) => {
    onAnswer({ fromCache: true, storedAt: record.storedAt });
    return record.data;
  };
  const fetchFrom = async (base) => {
    if (online()) {
      try {
        const { pqversion, krprodtype, krlanguage } = await bridge.getPlanoraVersionInfo();
        const answer = normalizeAnswer(
          collection,
          await get([base, pqversion, krprodtype, krlanguage, queryPath].join('/')),
        );
        // storedAt: when the answer arrived, so that a page can say how old a cached copy is.
        storeAnswer(cache, { id, data: answer, path: queryPath, storedAt: now() });
        onAnswer({ fromCache: false });
        return answer;
      } catch (error) {
        const record = await cached();
        if (record) {
          return fromCache(record);
        }
        throw error;
      }
    }
    const record = await cached();
    if (record) {
      return fromCache(record);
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
    Promise.resolve()
      .then(() => baseAddress({ onMissing: whileWaiting, isCancelled: () => settled }))
      .then((base) => (settled ? undefined : fetchFrom(base)))
      .then(settle(resolve), settle(reject));
  });
}
