import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent } from '../src/testing/fixtures.js';
import { documentUrl, fakeHostScript, hostOptionsFor, openWithHost } from './support/browser.js';
import { sharedFixtures } from './support/browserAndServer.js';
import { waitUntilCached } from './support/contentCache.js';

async function waitFor(condition, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  while (!condition()) {
    if (Date.now() > end) {
      throw new Error('timed out');
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

describe('a content server that asks the page to wait', () => {
  const shared = sharedFixtures({ content: structuredClone(fixtureContent) });

  it('answered 503 with Retry-After: 120, asks nothing for 120 s; the user can still ask at once', async () => {
    const answers = fixtureAnswers({ getCMSHostUrl: shared.server.url });
    const first = await openWithHost(shared.context, '/news', { answers });
    await first.waitForSelector('#news-page h2');
    await waitUntilCached(first, ['news']);
    await first.close();

    shared.server.setFailing(503, { 'Retry-After': '120' });
    const newsRequests = () => shared.server.requests.filter((path) => path.endsWith('/news')).length;
    const page = await shared.context.newPage();
    await page.clock.install();
    await page.addInitScript({ content: fakeHostScript(hostOptionsFor('/news', { answers })) });
    const before = newsRequests();
    await page.goto(documentUrl('/news'));
    await page.waitForSelector('#content-freshness');
    assert.equal(await page.locator('#news-page h2').count(), fixtureContent.news.length);
    assert.equal(newsRequests(), before + 1);

    await page.clock.fastForward('01:59');
    await page.waitForTimeout(500);
    assert.equal(newsRequests(), before + 1, 'nothing within Retry-After');
    await page.clock.fastForward('00:02');
    await waitFor(() => newsRequests() === before + 2);

    // The user's own request does not wait.
    await page.click('#content-freshness-retry');
    await waitFor(() => newsRequests() === before + 3);

    shared.server.setFailing(0);
    await page.click('#content-freshness-retry');
    await page.waitForSelector('#content-freshness', { state: 'detached' });
    await page.close();
  });
});
