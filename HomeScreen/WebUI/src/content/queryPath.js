// The collection path, followed, for a filter, by "/" and the filter's JSON; characters a URI may
// hold (":" and ",") stay as they are.
export function buildQueryPath(collectionPath, filter) {
  if (filter === undefined || filter === null) {
    return collectionPath;
  }
  return `${collectionPath}/${encodeURI(JSON.stringify(filter))}`;
}

export function cacheKeyOf(queryPath) {
  return encodeURIComponent(queryPath);
}
