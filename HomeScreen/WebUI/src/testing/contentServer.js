import { createServer } from 'node:http';
import { answerOf } from './contentRoutes.js';

// A 1x1 PNG, the smallest picture a card can read back as data.
export const tinyPng = Buffer.from(
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==',
  'base64',
);

// How a misbehaving server answers every content request, by mode name. Each takes the request's
// good answer (undefined for an unknown path) and the response.
const misbehaviours = {
  // Takes the request and never answers (a hung server).
  stall: () => {},
  status500: (answer, response) => {
    response.statusCode = 500;
    response.end('{"error":"internal"}');
  },
  // The good answer, a few bytes a second, so a whole answer would take minutes.
  drip: (answer, response) => {
    const body = Buffer.from(JSON.stringify(answer ?? {}));
    response.setHeader('Content-Length', body.length);
    let sent = 0;
    const timer = setInterval(() => {
      if (sent >= body.length) {
        clearInterval(timer);
        response.end();
        return;
      }
      response.write(body.subarray(sent, sent + 3));
      sent += 3;
    }, 1000);
    response.on('close', () => clearInterval(timer));
  },
  malformed: (answer, response) => {
    response.end(`${JSON.stringify(answer ?? {}).slice(0, -3)},{"title":`);
  },
  // The good records, each carrying megabytes of a field no view uses.
  huge: (answer, response) => {
    const padding = 'x'.repeat(4 * 1024 * 1024);
    const records = Array.isArray(answer) ? answer.map((record) => ({ ...record, padding })) : answer;
    response.end(JSON.stringify(records));
  },
  redirectToFile: (answer, response) => redirect(response, 'file:///etc/passwd'),
  redirectToScript: (answer, response) => redirect(response, 'javascript:alert(1)'),
  redirectToFtp: (answer, response) => redirect(response, 'ftp://127.0.0.1/news.json'),
};

function redirect(response, location) {
  response.statusCode = 302;
  response.setHeader('Location', location);
  response.end();
}

// An address where nothing listens: connections to it are refused.
export async function refusedAddress() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return `http://127.0.0.1:${port}`;
}

// The tests' content server, on a free loopback port: it answers "/api/homescreen/..." from
// `collections` (read at each request, so a test may change them), "/pictures/..." with tinyPng,
// and records the requests. setMode(name) makes it misbehave in one of the ways above (undefined:
// answer well); setStalled(true) is setMode('stall'); setFailing(500) makes it answer every
// request with that status, and the headers given (setFailing(0) ends it); answerWith(handler)
// lets handler(request, response) answer every request after the CORS headers (undefined: the
// collections again). Preflights are granted. Unit tests, end-to-end tests and benchmarks share it.
export async function startContentServer(collections = {}) {
  const requests = [];
  const sockets = new Set();
  let mode;
  let handler;
  let failing = 0;
  let failingHeaders = {};
  const server = createServer((request, response) => {
    requests.push(request.url);
    if (mode === 'stall') {
      return;
    }
    response.setHeader('Access-Control-Allow-Origin', '*');
    response.setHeader('Access-Control-Allow-Headers', 'Accept, If-None-Match, If-Modified-Since');
    response.setHeader('Access-Control-Expose-Headers', 'ETag, Retry-After');
    if (request.method === 'OPTIONS') {
      response.statusCode = 204;
      response.end();
      return;
    }
    if (handler) {
      handler(request, response);
      return;
    }
    if (request.url.startsWith('/pictures/')) {
      response.setHeader('Content-Type', 'image/png');
      response.end(tinyPng);
      return;
    }
    response.setHeader('Content-Type', 'application/json');
    if (failing) {
      response.statusCode = failing;
      for (const [name, value] of Object.entries(failingHeaders)) {
        response.setHeader(name, value);
      }
      response.end('{"error":"failing"}');
      return;
    }
    const prefix = '/api/homescreen';
    const answer = request.url.startsWith(prefix) ? answerOf(request.url.slice(prefix.length), collections) : undefined;
    if (mode) {
      misbehaviours[mode](answer, response);
      return;
    }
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
    setMode(value) {
      if (value !== undefined && !misbehaviours[value]) {
        throw new Error(`unknown misbehaviour: ${value}`);
      }
      mode = value;
    },
    setStalled(value) {
      mode = value ? 'stall' : undefined;
    },
    setFailing(status, headers = {}) {
      failing = status;
      failingHeaders = headers;
    },
    answerWith(value) {
      handler = value;
    },
    close: () =>
      new Promise((resolve) => {
        for (const socket of sockets) {
          socket.destroy();
        }
        server.close(() => resolve());
      }),
  };
}
