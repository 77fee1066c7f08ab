import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent } from '../src/testing/fixtures.js';
import { launchBrowser, openWithHost } from './support/browser.js';
import { startContentServer } from './support/contentServer.js';

const newsTitles = (page) => page.locator('#news-page h3').allTextContents();
const banner = '#content-freshness';

// Waits until the News page's answer is in the browser's cache.
const cachedNews = (page) =>
  page.waitForFunction(
    () =>
      new Promise((resolve) => {
        const open = indexedDB.open('HomeScreenDb', 3);
        open.onsuccess = () => {
          const get = open.result.transaction('strapi').objectStore('strapi').get('news');
          get.onsuccess = () => resolve(get.result !== undefined && Number.isFinite(get.result.storedAt));
          get.onerror = () => resolve(false);
        };
        open.onerror = () => resolve(false);
      }),
  );

describe('freshness of cached content', () => {
  let browser;
  let server;
  // A copy: the case changes what the server publishes.
  const content = structuredClone(fixtureContent);
  before(async () => {
    browser = await launchBrowser();
    server = await startContentServer(content);
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });

  it('offline with a cache shows the banner; retry brings fresh content once the server is back', async () => {
    const page = await openWithHost(browser.context, '/news', {
      answers: fixtureAnswers({ getCMSHostUrl: server.url }),
    });
    await page.waitForSelector('#news-page h3');
    assert.equal(await page.locator(banner).count(), 0, 'no banner with a fresh answer');
    await cachedNews(page);

    await browser.context.setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.isInitialized === true);
      await page.waitForSelector(banner);
      assert.match(await page.locator(banner).innerText(), /Showing content from \d+ seconds? ago/);
      assert.deepEqual(
        await newsTitles(page),
        fixtureContent.news.map((item) => item.title),
      );
      assert.equal(await page.locator(banner).getAttribute('aria-live'), 'polite');
    } finally {
      // Online again, but the server fails: the content stays cached and the banner stays.
      server.setFailing(503);
      await browser.context.setOffline(false);
    }
    const before = server.requests.length;
    await page.click('#content-freshness-retry');
    await page.waitForSelector('#content-freshness-retry[aria-busy="false"]');
    assert.ok(server.requests.length > before, 'retry asked the server');
    assert.equal(await page.locator(banner).count(), 1);
    assert.deepEqual(
      await newsTitles(page),
      fixtureContent.news.map((item) => item.title),
    );

    // The server is back with new content: retry shows it and the banner goes.
    content.news = [{ ...fixtureContent.news[0], id: 9, title: 'Back online', link: 'https://news.example/back' }];
    server.setFailing(0);
    await page.click('#content-freshness-retry');
    await page.waitForSelector('#news-page h3 >> text=Back online');
    await page.waitForSelector(banner, { state: 'detached' });
    assert.deepEqual(await newsTitles(page), ['Back online']);
    await page.close();
  });
});
