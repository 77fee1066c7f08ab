import { createServer } from 'node:http';
import { answerOf } from '../../src/testing/contentRoutes.js';

// A local content server on a free port that answers from `collections` and records requests.
// setStalled(true) makes it take requests and never answer them (a hung server); setFailing(500)
// makes it answer every request with that status (setFailing(0) ends it).
export async function startContentServer(collections) {
  const requests = [];
  const sockets = new Set();
  let stalled = false;
  let failing = 0;
  const server = createServer((request, response) => {
    requests.push(request.url);
    if (stalled) {
      return;
    }
    response.setHeader('Access-Control-Allow-Origin', '*');
    response.setHeader('Content-Type', 'application/json');
    if (failing) {
      response.statusCode = failing;
      response.end('{"error":"failing"}');
      return;
    }
    const prefix = '/api/homescreen';
    const answer = request.url.startsWith(prefix)
      ? answerOf(request.url.slice(prefix.length), collections)
      : undefined;
    if (answer === undefined) {
      response.statusCode = 404;
      response.end('{"error":"not found"}');
      return;
    }
    response.end(JSON.stringify(answer));
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}`,
    requests,
    setStalled(value) {
      stalled = value;
    },
    setFailing(status) {
      failing = status;
    },
    close: () => new Promise((resolve) => {
      for (const socket of sockets) {
        socket.destroy();
      }
      server.close(() => resolve());
    }),
  };
}
