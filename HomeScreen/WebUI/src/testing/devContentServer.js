import { answerOf } from './contentRoutes.js';
import { fixtureContent } from './fixtures.js';

// Serves the fixture content under /api/homescreen while `npm run dev` runs.
export function devContentServer() {
  return {
    name: 'homescreen-dev-content',
    apply: 'serve',
    configureServer(server) {
      server.middlewares.use('/api/homescreen', (request, response) => {
        const answer = answerOf(request.url, fixtureContent);
        response.setHeader('Content-Type', 'application/json');
        if (answer === undefined) {
          response.statusCode = 404;
          response.end('{"error":"not found"}');
          return;
        }
        response.end(JSON.stringify(answer));
      });
    },
  };
}
