import { useCallback, useMemo, useState } from 'react';
import { buildQueryPath } from './queryPath.js';
import { useContentCache } from './contentCache.js';
import { requestContent } from './requestContent.js';

// Returns [promise of the answer, reload]. The promise is made again only when the query path
// changes or reload is called, so a page that renders again keeps waiting on the same request.
export function useContentQuery(collectionPath, { filter } = {}) {
  const queryPath = buildQueryPath(collectionPath, filter);
  const cache = useContentCache();
  const [reloadCount, setReloadCount] = useState(0);
  const promise = useMemo(
    () => requestContent(queryPath, cache, { collection: collectionPath }),
    // reloadCount is a trigger only: a new count must make a new request.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [queryPath, collectionPath, cache, reloadCount],
  );
  const reload = useCallback(() => setReloadCount((count) => count + 1), []);
  return [promise, reload];
}
