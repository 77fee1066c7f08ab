import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent } from '../src/testing/fixtures.js';
import { openWithHost } from './support/browser.js';
import { sharedFixtures, withFixtures } from './support/browserAndServer.js';
import { waitUntilCached } from './support/contentCache.js';

const sidebarTitles = (page) => page.locator('#sidebar-news li h3').allTextContents();
const expectedTitles = fixtureContent['news/sidebar'].map((item) => item.title);

describe('content server and offline cache', () => {
  const shared = sharedFixtures({ content: fixtureContent });

  it('shows content from the server, and from the cache after going offline and reloading', async () => {
    const page = await openWithHost(shared.context, '/home', {
      answers: fixtureAnswers({ getCMSHostUrl: shared.server.url }),
    });
    await page.waitForSelector('#sidebar-news li');
    assert.deepEqual(await sidebarTitles(page), expectedTitles);
    // The Home page asks for its examples as well; the side panel asks for its news once.
    const newsRequests = () => shared.server.requests.filter((path) => path.includes('/news'));
    assert.deepEqual(newsRequests(), ['/api/homescreen/pq27/full/int/news/sidebar']);
    // The cache write is not awaited by the query; wait until the record is there.
    await waitUntilCached(page, ['news%2Fsidebar']);

    await page.waitForLoadState('networkidle');
    const requestsOnline = shared.server.requests.length;
    await shared.context.setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.isInitialized === true);
      await page.waitForSelector('#sidebar-news li');
      assert.equal(await page.evaluate(() => navigator.onLine), false);
      assert.deepEqual(await sidebarTitles(page), expectedTitles);
      assert.equal(shared.server.requests.length, requestsOnline, 'no request while offline');
    } finally {
      await shared.context.setOffline(false);
    }
    await page.close();
  });

  it('shows the error view offline when nothing is cached', async () => {
    await withFixtures({}, async ({ context }) => {
      await context.setOffline(true);
      const page = await openWithHost(context, '/home', {
        answers: fixtureAnswers({ getCMSHostUrl: shared.server.url }),
      });
      await page.waitForSelector('#sidebar-news #fallback-news');
      assert.equal(await page.locator('#sidebar-news li').count(), 0);
    });
  });
});
