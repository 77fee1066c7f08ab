// Maps a content-server request path ("/<version>/<product>/<language>/<query path>") to the
// fixture collection it asks for; used by the dev server and the end-to-end fixture server.
export function collectionOf(requestPath, collections) {
  const parts = requestPath.split('?')[0].split('/').filter((part) => part.length > 0);
  if (parts.length < 4) {
    return undefined;
  }
  const queryPath = decodeURI(parts.slice(3).join('/'));
  const names = Object.keys(collections).sort((a, b) => b.length - a.length);
  return names.find((name) => queryPath === name || queryPath.startsWith(`${name}/{`));
}
