import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent, fixtureExampleProjects } from '../src/testing/fixtures.js';
import { documentUrl, fakeHostScript } from './support/browser.js';
import { sharedFixtures, withFixtures } from './support/browserAndServer.js';
import { waitUntilCached } from './support/contentCache.js';
import { refusedAddress } from '../src/testing/contentServer.js';

const newsTitle = fixtureContent['news/sidebar'][0].title;
const courseTitle = 'Modelling basics';
const newsFallback = '#sidebar-news #fallback-news';
const coursesFailed = '#learn-page >> text=No online courses are available.';
// Past the content client's request time-out.
const pastTimeoutMs = 15500;
// How long a view may take to leave "Loading" once its answer (or the time-out) is there.
const settleMs = 5000;

// One row per way a content server misbehaves. `timesOut`: only the request time-out ends the
// wait. `served`: the answer is good after all, so it is shown rather than the fallback.
const rows = [
  { label: 'refused connection', refused: true },
  { label: 'status 500', mode: 'status500' },
  { label: 'stalled answer', mode: 'stall', timesOut: true },
  { label: 'a few bytes a second', mode: 'drip', timesOut: true },
  { label: 'malformed JSON', mode: 'malformed' },
  { label: 'answer of several megabytes', mode: 'huge', served: true },
  { label: 'redirect to file:', mode: 'redirectToFile' },
  { label: 'redirect to javascript:', mode: 'redirectToScript' },
  { label: 'redirect to ftp:', mode: 'redirectToFtp' },
];

describe('a misbehaving content server', () => {
  // A browser of its own (its own cache) for each row.
  const shared = sharedFixtures({ browser: false, content: fixtureContent });
  let refused;
  before(async () => {
    refused = await refusedAddress();
  });

  // The Learn page (courses, and the side panel's news) with the page's timers under the test's
  // control, so that the request time-out can be jumped past.
  async function openLearn(context, address) {
    const page = await context.newPage();
    await page.clock.install();
    const answers = fixtureAnswers({ getCMSHostUrl: address });
    await page.addInitScript({ content: fakeHostScript({ answers, route: 'learn' }) });
    await page.goto(documentUrl('/learn'));
    await page.waitForSelector('#learn-page');
    return page;
  }

  async function leavesLoading(page, row) {
    if (row.timesOut) {
      await page.waitForSelector('#sidebar-news >> text=Loading', { state: 'attached' });
      await page.clock.fastForward(pastTimeoutMs);
    }
    await page.waitForFunction(
      () =>
        !document.getElementById('learn-page')?.textContent.includes('Loading') &&
        !document.getElementById('sidebar-news')?.textContent.includes('Loading'),
      undefined,
      { polling: 100, timeout: settleMs },
    );
  }

  async function showsContent(page) {
    await page.waitForSelector(`#sidebar-news li h3 >> text=${newsTitle}`, { timeout: settleMs });
    await page.waitForSelector(`#learn-online-cards article >> text=${courseTitle}`, { timeout: settleMs });
  }

  async function showsFallback(page) {
    await page.waitForSelector(newsFallback, { timeout: settleMs });
    await page.waitForSelector(coursesFailed, { timeout: settleMs });
    assert.equal(await page.locator('#learn-online-cards article').count(), 0);
  }

  // The rest of the page is there and answers the keyboard.
  async function stillWorks(page) {
    await page.waitForSelector(`#learn-page >> text=${fixtureExampleProjects[0].title}`, { timeout: settleMs });
    const examples = page.getByRole('button', { name: 'Example projects', exact: true });
    const expanded = await examples.getAttribute('aria-expanded');
    await examples.focus();
    await page.keyboard.press('Enter');
    await page.waitForFunction(
      ([was]) =>
        [...document.querySelectorAll('#learn-page button[aria-expanded]')].some(
          (button) => button.textContent.trim() === 'Example projects' && button.getAttribute('aria-expanded') !== was,
        ),
      [expanded],
      { polling: 100, timeout: settleMs },
    );
  }

  for (const row of rows) {
    it(`${row.label}: no hang, no crash, the fallback (or the answer), then the cached answer`, async () => {
      const address = row.refused ? refused : shared.server.url;
      await withFixtures({}, async ({ context }) => {
        try {
          shared.server.setMode(row.mode);
          const fresh = await openLearn(context, address);
          await leavesLoading(fresh, row);
          await (row.served ? showsContent(fresh) : showsFallback(fresh));
          await stillWorks(fresh);
          await fresh.close();

          shared.server.setMode(undefined);
          const good = await openLearn(context, shared.server.url);
          await showsContent(good);
          await waitUntilCached(good, ['news*', 'online-courses*']);
          await good.close();

          shared.server.setMode(row.mode);
          const cached = await openLearn(context, address);
          await leavesLoading(cached, row);
          await showsContent(cached);
          await stillWorks(cached);
          await cached.close();
        } finally {
          shared.server.setMode(undefined);
        }
      });
    });
  }
});
