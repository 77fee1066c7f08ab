import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent } from '../src/testing/fixtures.js';
import { documentUrl, fakeHostScript, openWithHost } from './support/browser.js';
import { sharedFixtures, withFixtures } from './support/browserAndServer.js';
import { waitUntilCached } from './support/contentCache.js';

const newsTitle = fixtureContent['news/sidebar'][0].title;
// The side panel's news show the news fallback when they cannot be loaded.
const errorText = 'News could not be loaded';
const loadingText = 'Loading';
const sidebarShows = (page, text) => page.waitForSelector(`#sidebar-news >> text=${text}`, { state: 'attached' });

describe('failure paths', () => {
  // A browser of its own (its own cache) for each case.
  const shared = sharedFixtures({ browser: false, content: fixtureContent });
  const answers = (overrides) => fixtureAnswers({ getCMSHostUrl: shared.server.url, ...overrides });

  const refusals = [
    [
      'a newer database version on disk',
      () => {
        indexedDB.open('HomeScreenDb', 9).onsuccess = (event) => event.target.result.close();
      },
    ],
    [
      'storage that never opens',
      () => {
        indexedDB.open = () => ({});
      },
    ],
  ];
  for (const [label, refuse] of refusals) {
    it(`a database that cannot be opened (${label}) works as an empty cache`, async () => {
      await withFixtures({}, async ({ context }) => {
        await context.addInitScript(refuse);
        const page = await openWithHost(context, '/home', { answers: answers() });
        await sidebarShows(page, newsTitle);
        await context.setOffline(true);
        await page.reload();
        await page.waitForFunction(() => window.isInitialized === true);
        await sidebarShows(page, errorText);
        await context.setOffline(false);
      });
    });
  }

  it('a server that never answers: the error view after the time-out, or the cached answer', async () => {
    await withFixtures({}, async ({ context }) => {
      const page = await context.newPage();
      await page.clock.install();
      // Page timers under the test's control: the request time-out is one of them.
      await page.addInitScript({ content: fakeHostScript({ answers: answers(), route: 'home' }) });
      shared.server.setStalled(true);
      try {
        await page.goto(documentUrl('/home'));
        await sidebarShows(page, loadingText);
        await page.clock.fastForward(14000);
        await page.waitForTimeout(200);
        assert.equal(await page.locator(`#sidebar-news >> text=${errorText}`).count(), 0, 'still waiting before 15 s');
        await page.clock.fastForward(1500);
        await sidebarShows(page, errorText);

        shared.server.setStalled(false);
        await page.reload();
        await sidebarShows(page, newsTitle);
        await waitUntilCached(page, ['news%2Fsidebar']);

        shared.server.setStalled(true);
        await page.reload();
        await sidebarShows(page, loadingText);
        await page.clock.fastForward(15500);
        await sidebarShows(page, newsTitle);
      } finally {
        shared.server.setStalled(false);
      }
    });
  });

  it('a failing getCMSHostUrl: cached answers at once, the error view offline, polling online', async () => {
    await withFixtures({}, async ({ context }) => {
      const first = await openWithHost(context, '/home', { answers: answers() });
      await sidebarShows(first, newsTitle);
      await waitUntilCached(first, ['news%2Fsidebar']);
      await first.close();
      const requests = shared.server.requests.length;

      const failing = await openWithHost(context, '/home', { answers: answers(), fail: ['getCMSHostUrl'] });
      await sidebarShows(failing, newsTitle);
      assert.equal(shared.server.requests.length, requests, 'shown from the cache');
      await failing.close();
    });
    await withFixtures({}, async ({ context }) => {
      const online = await openWithHost(context, '/home', { answers: answers(), fail: ['getCMSHostUrl'] });
      await sidebarShows(online, loadingText);
      await online.waitForFunction(() => window.fakeHost.callsOf('getCMSHostUrl').length >= 3);
      await context.setOffline(true);
      const offline = await openWithHost(context, '/learn', { answers: answers(), fail: ['getCMSHostUrl'] });
      await sidebarShows(offline, errorText);
      await context.setOffline(false);
    });
  });

  it('malformed news leave the rest of the page working', async () => {
    const content = { ...fixtureContent, 'news/sidebar': [{ title: { x: 1 } }, null, 7] };
    await withFixtures({ content }, async ({ context, server: bad }) => {
      const page = await openWithHost(context, '/home', { answers: fixtureAnswers({ getCMSHostUrl: bad.url }) });
      await page.waitForSelector('#home-page');
      await page.waitForSelector('#sidebar-open');
      await page.waitForFunction(() => !document.getElementById('sidebar-news').textContent.includes('Loading'));
      // The Home page asks for its examples too; the news are asked once.
      assert.equal(bad.requests.filter((path) => path.includes('/news')).length, 1);
    });
  });

  it('storage that throws leaves the application running', async () => {
    await withFixtures({}, async ({ context }) => {
      await context.addInitScript(() => {
        Object.defineProperty(window, 'localStorage', {
          configurable: true,
          get() {
            throw new DOMException('The user denied storage.', 'SecurityError');
          },
        });
      });
      const page = await openWithHost(context, '/home', { answers: answers() });
      await page.waitForSelector('#home-page');
      await page.waitForSelector('#sidebar-open');
      assert.equal(await page.evaluate(() => document.documentElement.dataset.theme), 'velin');
    });
  });

  it('routes match case-sensitively', async () => {
    await withFixtures({}, async ({ context }) => {
      const page = await openWithHost(context, '/HOME', { answers: answers() });
      await page.waitForTimeout(100);
      assert.equal(await page.evaluate(() => document.getElementById('root').children.length), 0);
    });
  });
});
