import { useCallback, useEffect, useId, useMemo, useRef, useState } from 'react';
import { resolvedWith } from '../components/usePromise.js';
import { buildQueryPath } from './queryPath.js';
import { useContentCache } from './contentCache.js';
import { useFreshnessReport } from './contentFreshness.js';
import { noteRetryAt, requestContent } from './requestContent.js';
import { afterFailure, afterSuccess, idleSchedule } from './refreshSchedule.js';

// setTimeout cannot wait longer than this; a later refresh waits in steps.
const longestTimerMs = 2 ** 31 - 1;

function browserOnline() {
  return typeof navigator === 'undefined' || navigator.onLine !== false;
}

// The schedule after an answer of the first request: a cached answer shown because the server
// could not be used counts as a failure.
function scheduleAfter(answer) {
  return answer.fromCache
    ? afterFailure(idleSchedule, { now: Date.now(), retryAfter: answer.retryAfterMs })
    : afterSuccess(answer);
}

// Returns [promise of the answer, reload, freshness]. The promise is made again only when the
// query path changes or reload is called, so a page that renders again keeps waiting on the same
// request. freshness is { fromCache, storedAt, refresh } once the answer is known: refresh asks
// the server alone and, when it answers with new content, replaces the promise by one of it.
// The query asks again by itself when its answer's max-age has passed, and, after failures,
// backs off (refreshSchedule.js); the online event and refresh() ask at once.
export function useContentQuery(collectionPath, { filter } = {}) {
  const queryPath = buildQueryPath(collectionPath, filter);
  const cache = useContentCache();
  const [reloadCount, setReloadCount] = useState(0);
  const [source, setSource] = useState(undefined);
  const [refreshed, setRefreshed] = useState(undefined);
  const [plan, setPlan] = useState({ of: undefined, ...idleSchedule });
  const request = useMemo(() => {
    const holder = {};
    holder.promise = requestContent(queryPath, cache, {
      collection: collectionPath,
      // A reload is asked for (a retry, the host's "reinit"): the server, even within max-age.
      force: reloadCount > 0,
      onAnswer: (answer) => {
        setSource({ of: holder.promise, ...answer });
        setPlan({ of: holder.promise, ...scheduleAfter(answer) });
      },
    });
    return holder.promise;
  }, [queryPath, collectionPath, cache, reloadCount]);
  const reload = useCallback(() => setReloadCount((count) => count + 1), []);

  const isRefreshed = refreshed?.of === request;
  const promise = isRefreshed ? refreshed.promise : request;
  const fromCache = !isRefreshed && source?.of === request && source.fromCache === true;
  const storedAt = fromCache ? source.storedAt : undefined;

  const running = useRef(undefined);
  // `asked`: the user's (or the browser's) request, sent even within max-age; a scheduled one
  // is not sent while another page of the window keeps the stored answer fresh.
  const refresh = useCallback(
    ({ asked = true } = {}) => {
      if (running.current?.of === request) {
        return running.current.done;
      }
      let outcome;
      const done = requestContent(queryPath, cache, {
        collection: collectionPath,
        useCache: false,
        force: asked,
        onAnswer: (answer) => {
          outcome = answer;
        },
      })
        .then(
          (answer) => {
            setPlan({ of: request, ...afterSuccess(outcome ?? {}) });
            // A 304 for content already shown as current leaves the page as it is.
            if (!(outcome?.notModified && !fromCache)) {
              setRefreshed({ of: request, promise: resolvedWith(answer) });
            }
            return true;
          },
          (error) => {
            setPlan((last) => afterFailureOf(last, request, { now: Date.now(), retryAfter: error?.retryAfterMs }));
            return false;
          },
        )
        .finally(() => {
          if (running.current?.done === done) {
            running.current = undefined;
          }
        });
      running.current = { of: request, done };
      return done;
    },
    [request, queryPath, collectionPath, cache, fromCache],
  );

  // The next refresh by itself: when the answer's max-age has passed, or the back-off's wait
  // after a failure. Offline, the online event asks instead.
  const nextAt = plan.of === request ? plan.nextAt : undefined;
  useEffect(() => {
    if (nextAt === undefined) {
      return undefined;
    }
    let timer;
    const wait = () => {
      const left = nextAt - Date.now();
      if (left > longestTimerMs) {
        timer = setTimeout(wait, longestTimerMs);
        return;
      }
      timer = setTimeout(
        () => {
          if (browserOnline()) {
            refresh({ asked: false });
          } else {
            // Offline counts as a failed try without a request; the online event asks at once.
            setPlan((last) => afterFailureOf(last, request, { now: Date.now() }));
          }
        },
        Math.max(0, left),
      );
    };
    wait();
    return () => clearTimeout(timer);
  }, [nextAt, refresh, request]);

  // The other pages of the window wait as long as this one after a failure.
  const retryAt = plan.of === request && plan.failures > 0 ? nextAt : undefined;
  useEffect(() => {
    if (retryAt !== undefined) {
      noteRetryAt(cache, queryPath, retryAt);
    }
  }, [cache, queryPath, retryAt]);

  // Content that is not current tries again at once when the browser is back online.
  const failing = fromCache || (plan.of === request && plan.failures > 0);
  useEffect(() => {
    if (!failing) {
      return undefined;
    }
    const whenOnline = () => refresh({ asked: true });
    window.addEventListener('online', whenOnline);
    return () => window.removeEventListener('online', whenOnline);
  }, [failing, refresh]);

  const id = useId();
  const report = useFreshnessReport();
  useEffect(() => {
    report(id, fromCache ? { storedAt, refresh } : undefined);
  }, [report, id, fromCache, storedAt, refresh]);
  useEffect(() => () => report(id, undefined), [report, id]);

  const freshness = useMemo(
    () => (source?.of === request || isRefreshed ? { fromCache, storedAt, refresh } : undefined),
    [source, request, isRefreshed, fromCache, storedAt, refresh],
  );
  return [promise, reload, freshness];
}

function afterFailureOf(last, request, failure) {
  const schedule = last.of === request ? last : idleSchedule;
  return { of: request, ...afterFailure(schedule, failure) };
}
