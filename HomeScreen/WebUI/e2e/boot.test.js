import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers } from '../src/testing/fixtures.js';
import { documentUrl, fakeHostScript, openWithHost } from './support/browser.js';
import { sharedFixtures } from './support/browserAndServer.js';

describe('boot', () => {
  const shared = sharedFixtures();

  it('keeps the start spinner until a host with a function appears, then renders', async () => {
    const page = await shared.context.newPage();
    await page.goto(documentUrl('/home'));
    await page.waitForSelector('#root .first-loading');
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.isInitialized), undefined);

    await page.evaluate(() => {
      window.hostApp = {};
    });
    await page.waitForTimeout(300);
    assert.equal(await page.locator('#root .first-loading').count(), 1, 'an empty hostApp is no host');

    await page.evaluate(fakeHostScript({ answers: fixtureAnswers() }));
    await page.waitForFunction(() => window.isInitialized === true);
    await page.waitForSelector('#home-page');
    assert.equal(await page.locator('.first-loading').count(), 0);
    const firstCalls = await page.evaluate(() => window.fakeHost.names().slice(0, 3));
    assert.deepEqual(firstCalls.sort(), ['getLocalization', 'getPlanoraVersionInfo', 'isSidePanelVisible']);
    await page.close();
  });

  const routes = [
    { route: '/home', id: 'home-page', title: 'Home', panel: true },
    { route: '/recent', id: 'recent-page', title: 'Recent', panel: true },
    { route: '/learn', id: 'learn-page', title: 'Learn', panel: true },
    { route: '/news', id: 'news-page', title: 'News', panel: false },
  ];
  for (const { route, id, title, panel } of routes) {
    it(`renders ${route} from the document alone`, async () => {
      const requested = [];
      const page = await shared.context.newPage();
      page.on('request', (request) => requested.push(request.url()));
      await page.addInitScript({ content: fakeHostScript({ answers: fixtureAnswers() }) });
      await page.goto(documentUrl(route));
      await page.waitForFunction(() => window.isInitialized === true);
      await page.waitForSelector(`#${id}`);
      await page.waitForFunction((expected) => document.title === expected, title);
      // Give the side panel's zero-timeout switch a turn before judging it.
      await page.waitForTimeout(50);
      assert.equal(await page.locator('#sidebar-open').count(), panel ? 1 : 0);
      assert.equal(await page.locator('#sidebar').count(), panel ? 1 : 0);
      assert.deepEqual(
        requested.map((url) => url.split('#')[0]),
        [documentUrl('').split('#')[0]],
        'nothing but the document is loaded',
      );
      await page.close();
    });
  }

  it('applies a stored theme when it first renders, and keeps "velin" otherwise', async () => {
    const plain = await openWithHost(shared.context, '/home', { answers: fixtureAnswers() });
    assert.equal(await plain.evaluate(() => document.documentElement.dataset.theme), 'velin');
    await plain.evaluate(() => localStorage.setItem('theme', 'velin-dark'));
    await plain.reload();
    await plain.waitForFunction(() => window.isInitialized === true);
    await plain.waitForFunction(() => document.documentElement.dataset.theme === 'velin-dark');
    await plain.evaluate(() => localStorage.removeItem('theme'));
    await plain.close();
  });

  it('shows the bare layout for "/" and nothing for an unknown route', async () => {
    const page = await openWithHost(shared.context, '/', { answers: fixtureAnswers() });
    await page.waitForSelector('#scroll_container__content');
    assert.equal(await page.locator('[id$="-page"]').count(), 0);
    await page.evaluate(() => {
      window.location.hash = '#/nowhere';
    });
    await page.waitForFunction(() => document.getElementById('root').children.length === 0);
    await page.close();
  });
});
