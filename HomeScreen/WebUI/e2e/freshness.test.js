import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent } from '../src/testing/fixtures.js';
import { openWithHost } from './support/browser.js';
import { sharedFixtures } from './support/browserAndServer.js';
import { waitUntilCached } from './support/contentCache.js';

const newsTitles = (page) => page.locator('#news-page h2').allTextContents();
const banner = '#content-freshness';
const region = '#content-freshness-announcement';

describe('freshness of cached content', () => {
  // A copy: the case changes what the server publishes.
  const content = structuredClone(fixtureContent);
  const shared = sharedFixtures({ content });

  it('offline with a cache shows the banner; retry brings fresh content once the server is back', async () => {
    const page = await openWithHost(shared.context, '/news', {
      answers: fixtureAnswers({ getCMSHostUrl: shared.server.url }),
      announce: true,
    });
    await page.waitForSelector('#news-page h2');
    assert.equal(await page.locator(banner).count(), 0, 'no banner with a fresh answer');
    // The live region waits in the page, empty, before the banner has anything to say.
    assert.equal(await page.locator(`${region}[aria-live="polite"]`).textContent(), '');
    await waitUntilCached(page, ['news']);

    await shared.context.setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.isInitialized === true);
      await page.waitForSelector(banner);
      assert.match(await page.locator(banner).innerText(), /Showing content from \d+ seconds? ago/);
      assert.deepEqual(
        await newsTitles(page),
        fixtureContent.news.map((item) => item.title),
      );
      assert.match(await page.locator(region).textContent(), /Showing content from \d+ seconds? ago/);
      const announced = await page.evaluate(() => window.fakeHost.announcements);
      assert.equal(announced.length, 1, JSON.stringify(announced));
      assert.match(announced[0].text, /^Showing content from \d+ seconds? ago$/);
      assert.equal(announced[0].politeness, 'polite');
    } finally {
      // Online again, but the server fails: the content stays cached and the banner stays.
      shared.server.setFailing(503);
      await shared.context.setOffline(false);
    }
    const before = shared.server.requests.length;
    await page.click('#content-freshness-retry');
    await page.waitForSelector('#content-freshness-retry[aria-busy="false"]');
    assert.ok(shared.server.requests.length > before, 'retry asked the server');
    assert.equal(await page.locator(banner).count(), 1);
    assert.deepEqual(
      await newsTitles(page),
      fixtureContent.news.map((item) => item.title),
    );

    // The server is back with new content: retry shows it and the banner goes.
    content.news = [{ ...fixtureContent.news[0], id: 9, title: 'Back online', link: 'https://news.example/back' }];
    shared.server.setFailing(0);
    await page.click('#content-freshness-retry');
    await page.waitForSelector('#news-page h2 >> text=Back online');
    await page.waitForSelector(banner, { state: 'detached' });
    assert.deepEqual(await newsTitles(page), ['Back online']);
    await page.close();
  });
});
