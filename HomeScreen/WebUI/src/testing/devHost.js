import { installFakeHost } from './fakeHost.js';
import { fixtureAnswers } from './fixtures.js';

// The host for `npm run dev`: fixture answers, content from the dev server's fixture routes.
export function installDevHost(target) {
  return installFakeHost(target, {
    answers: fixtureAnswers({ getCMSHostUrl: target.location.origin }),
  });
}
