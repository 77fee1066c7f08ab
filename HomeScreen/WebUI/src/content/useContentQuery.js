import { useCallback, useEffect, useId, useMemo, useRef, useState } from 'react';
import { resolvedWith } from '../components/usePromise.js';
import { buildQueryPath } from './queryPath.js';
import { useContentCache } from './contentCache.js';
import { useFreshnessReport } from './contentFreshness.js';
import { requestContent } from './requestContent.js';

// While cached content is shown, the server is asked again this often in the background (and at
// once when the browser comes back online); its answer replaces the cached one without a
// loading view in between.
export const contentRefreshIntervalMs = 30000;

function browserOnline() {
  return typeof navigator === 'undefined' || navigator.onLine !== false;
}

// Returns [promise of the answer, reload, freshness]. The promise is made again only when the
// query path changes or reload is called, so a page that renders again keeps waiting on the same
// request. freshness is { fromCache, storedAt, refresh } once the answer is known: refresh asks
// the server alone and, when it answers, replaces the promise by one of the fresh answer.
export function useContentQuery(collectionPath, { filter } = {}) {
  const queryPath = buildQueryPath(collectionPath, filter);
  const cache = useContentCache();
  const [reloadCount, setReloadCount] = useState(0);
  const [source, setSource] = useState(undefined);
  const [refreshed, setRefreshed] = useState(undefined);
  const request = useMemo(() => {
    const holder = {};
    holder.promise = requestContent(queryPath, cache, {
      collection: collectionPath,
      onAnswer: (answer) => setSource({ of: holder.promise, ...answer }),
    });
    return holder.promise;
    // reloadCount is a trigger only: a new count must make a new request.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [queryPath, collectionPath, cache, reloadCount]);
  const reload = useCallback(() => setReloadCount((count) => count + 1), []);

  const isRefreshed = refreshed?.of === request;
  const promise = isRefreshed ? refreshed.promise : request;
  const fromCache = !isRefreshed && source?.of === request && source.fromCache === true;
  const storedAt = fromCache ? source.storedAt : undefined;

  const running = useRef(undefined);
  const refresh = useCallback(() => {
    if (running.current?.of === request) {
      return running.current.done;
    }
    const done = requestContent(queryPath, cache, { collection: collectionPath, useCache: false })
      .then(
        (answer) => {
          setRefreshed({ of: request, promise: resolvedWith(answer) });
          return true;
        },
        () => false,
      )
      .finally(() => {
        if (running.current?.done === done) {
          running.current = undefined;
        }
      });
    running.current = { of: request, done };
    return done;
  }, [request, queryPath, collectionPath, cache]);

  // Cached content tries to become fresh by itself: when the browser is back online, and now
  // and then while it says it is online (a server that failed may be back).
  useEffect(() => {
    if (!fromCache) {
      return undefined;
    }
    const whenOnline = () => refresh();
    const timer = setInterval(() => browserOnline() && refresh(), contentRefreshIntervalMs);
    window.addEventListener('online', whenOnline);
    return () => {
      clearInterval(timer);
      window.removeEventListener('online', whenOnline);
    };
  }, [fromCache, refresh]);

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
