// Maps a content-server request path ("/<version>/<product>/<language>/<query path>") to the
// fixture collection it asks for; used by the dev server and the end-to-end fixture server.

function queryPathOf(requestPath) {
  const parts = requestPath
    .split('?')[0]
    .split('/')
    .filter((part) => part.length > 0);
  if (parts.length < 4) {
    return undefined;
  }
  return decodeURI(parts.slice(3).join('/'));
}

export function collectionOf(requestPath, collections) {
  const queryPath = queryPathOf(requestPath);
  if (queryPath === undefined) {
    return undefined;
  }
  const names = Object.keys(collections).sort((a, b) => b.length - a.length);
  return names.find((name) => queryPath === name || queryPath.startsWith(`${name}/{`));
}

// The filter object of a filtered query ("online-courses/{...}"), else undefined.
export function filterOf(requestPath) {
  const queryPath = queryPathOf(requestPath);
  const at = queryPath === undefined ? -1 : queryPath.indexOf('/{');
  if (at < 0) {
    return undefined;
  }
  try {
    const filter = JSON.parse(queryPath.slice(at + 1));
    return filter !== null && typeof filter === 'object' ? filter : undefined;
  } catch {
    return undefined;
  }
}

// What the fixture server answers: the collection, and for a filter only the records whose
// fields equal every field of the filter (so "expert" and "beginner" get different courses).
// undefined for an unknown collection.
export function answerOf(requestPath, collections) {
  const name = collectionOf(requestPath, collections);
  if (name === undefined) {
    return undefined;
  }
  const answer = collections[name];
  const filter = filterOf(requestPath);
  if (!filter || !Array.isArray(answer)) {
    return answer;
  }
  return answer.filter(
    (record) =>
      record !== null &&
      typeof record === 'object' &&
      Object.entries(filter).every(([key, value]) => record[key] === value),
  );
}
