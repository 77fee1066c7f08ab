import { createServer } from 'node:http';
import { collectionOf } from '../../src/testing/contentRoutes.js';

// A local content server on a free port that answers from `collections` and records requests.
export async function startContentServer(collections) {
  const requests = [];
  const server = createServer((request, response) => {
    requests.push(request.url);
    response.setHeader('Access-Control-Allow-Origin', '*');
    response.setHeader('Content-Type', 'application/json');
    const prefix = '/api/homescreen';
    const name = request.url.startsWith(prefix)
      ? collectionOf(request.url.slice(prefix.length), collections)
      : undefined;
    if (name === undefined) {
      response.statusCode = 404;
      response.end('{"error":"not found"}');
      return;
    }
    response.end(JSON.stringify(collections[name]));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}`,
    requests,
    close: () => new Promise((resolve) => {
      server.closeAllConnections?.();
      server.close(() => resolve());
    }),
  };
}
