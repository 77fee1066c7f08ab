import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent } from '../src/testing/fixtures.js';
import { launchBrowser, openWithHost } from './support/browser.js';
import { startContentServer } from './support/contentServer.js';

const sidebarTitles = (page) => page.locator('#sidebar-news li h3').allTextContents();
const expectedTitles = fixtureContent['news/sidebar'].map((item) => item.title);

describe('content server and offline cache', () => {
  let browser;
  let server;
  before(async () => {
    browser = await launchBrowser();
    server = await startContentServer(fixtureContent);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  it('shows content from the server, and from the cache after going offline and reloading', async () => {
    const page = await openWithHost(browser.context, '/home', {
      answers: fixtureAnswers({ getCMSHostUrl: server.url }),
    });
    await page.waitForSelector('#sidebar-news li');
    assert.deepEqual(await sidebarTitles(page), expectedTitles);
    // The Home page asks for its examples as well; the side panel asks for its news once.
    const newsRequests = () => server.requests.filter((path) => path.includes('/news'));
    assert.deepEqual(newsRequests(), ['/api/homescreen/pq27/full/int/news/sidebar']);
    // The cache write is not awaited by the query; wait until the record is there.
    await page.waitForFunction(
      () =>
        new Promise((resolve) => {
          const open = indexedDB.open('HomeScreenDb', 3);
          open.onsuccess = () => {
            const get = open.result.transaction('strapi').objectStore('strapi').get('news%2Fsidebar');
            get.onsuccess = () => resolve(get.result !== undefined);
            get.onerror = () => resolve(false);
          };
          open.onerror = () => resolve(false);
        }),
    );

    await page.waitForLoadState('networkidle');
    const requestsOnline = server.requests.length;
    await browser.context.setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.isInitialized === true);
      await page.waitForSelector('#sidebar-news li');
      assert.equal(await page.evaluate(() => navigator.onLine), false);
      assert.deepEqual(await sidebarTitles(page), expectedTitles);
      assert.equal(server.requests.length, requestsOnline, 'no request while offline');
    } finally {
      await browser.context.setOffline(false);
    }
    await page.close();
  });

  it('shows the error view offline when nothing is cached', async () => {
    const fresh = await launchBrowser();
    try {
      await fresh.context.setOffline(true);
      const page = await openWithHost(fresh.context, '/home', {
        answers: fixtureAnswers({ getCMSHostUrl: server.url }),
      });
      await page.waitForSelector('#sidebar-news #fallback-news');
      assert.equal(await page.locator('#sidebar-news li').count(), 0);
    } finally {
      await fresh.close();
    }
  });
});
