import { after, before } from 'node:test';
import { launchBrowser } from './browser.js';
import { startContentServer } from '../../src/testing/contentServer.js';

// Starts what the options ask for into `into`: a browser (unless `browser` is false) and, when
// `content` is given, a content server answering from those collections. Each is stored as soon
// as it runs, so that a failure part-way leaves nothing that `stop` would miss.
async function start(into, { browser = true, content }) {
  if (browser) {
    into.browser = await launchBrowser();
  }
  if (content) {
    into.server = await startContentServer(content);
  }
}

async function stop(from) {
  await from.browser?.close();
  await from.server?.close();
}

function fixtures() {
  return {
    browser: undefined,
    server: undefined,
    // The browser's context, where the cases open their pages.
    get context() {
      return this.browser.context;
    },
  };
}

// The browser and content server the cases of one describe block share: started before its
// first case, closed after its last. Read the fields inside the cases; they are set by then.
export function sharedFixtures(options = {}) {
  const shared = fixtures();
  before(() => start(shared, options));
  after(() => stop(shared));
  return shared;
}

// A browser (its own profile, so its own cache) and content server for one case alone, closed
// when `run` ends, however it ends.
export async function withFixtures(options, run) {
  const own = fixtures();
  try {
    await start(own, options);
    return await run(own);
  } finally {
    await stop(own);
  }
}
