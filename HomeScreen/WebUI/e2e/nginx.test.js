import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { publishContent } from '../../../tools/publish-content.mjs';
import { fixtureAnswers } from '../src/testing/fixtures.js';
import { documentUrl, fakeHostScript, hostOptionsFor, launchBrowser, openWithHost } from './support/browser.js';
import { waitUntilCached } from './support/contentCache.js';
import { refusedAddress } from '../src/testing/contentServer.js';
import { startNginx } from './support/nginx.js';

// The published tree, as a real deployment has it: published for the server's own address and
// served by Debian's nginx with the repository's configuration.
describe('the published content tree served by nginx', () => {
  const state = {};
  const identity = '/api/homescreen/pq27/full/int';
  const answerFile = (queryPath) =>
    join(state.tree, ...`${identity}/${queryPath}`.split('/').filter(Boolean), 'index.json');
  const published = (queryPath) => JSON.parse(readFileSync(answerFile(queryPath), 'utf8'));
  const answers = () => fixtureAnswers({ getCMSHostUrl: state.nginx.url });
  const newsTitles = (page) => page.locator('#news-page h2').allTextContents();
  const newsRequests = async () =>
    (await state.nginx.requests()).filter((request) => request.method === 'GET' && request.path === `${identity}/news`);

  before(async () => {
    state.folder = await mkdtemp(join(tmpdir(), 'homescreen-tree-'));
    state.tree = join(state.folder, 'tree');
    const address = await refusedAddress();
    state.manifest = publishContent({ out: state.tree, serverAddress: address });
    state.nginx = await startNginx({ tree: state.tree, maxAgeSeconds: state.manifest.maxAgeSeconds, address });
    state.browser = await launchBrowser();
  });
  after(async () => {
    await state.browser?.close();
    await state.nginx?.close();
    await rm(state.folder, { recursive: true, force: true });
  });

  it('Home, Learn and News show the published content, pictures included', async () => {
    const home = await openWithHost(state.browser.context, '/home', { answers: answers() });
    await home.waitForSelector('#sidebar-news li');
    assert.deepEqual(
      await home.locator('#sidebar-news li h3').allTextContents(),
      published('news/sidebar').map((item) => item.title),
    );
    await home.close();

    const learn = await openWithHost(state.browser.context, '/learn', { answers: answers() });
    const courses = published('online-courses/{"skill":"beginner","topics":"modelling"}');
    await learn.waitForSelector(`#learn-online-cards >> text=${courses[0].title}`);
    // The server's samples beside the host's, with their pictures.
    await learn.waitForSelector('#example-project-cards >> text=Harbour Tower');
    // Another skill is another published file.
    await learn.locator('#skill-container').getByRole('button', { name: 'Expert' }).click();
    const expert = published('online-courses/{"skill":"expert","topics":"modelling"}');
    await learn.waitForSelector(`#learn-online-cards >> text=${expert[0].title}`);
    await learn.close();

    const news = await openWithHost(state.browser.context, '/news', { answers: answers() });
    await news.waitForSelector('#news-page h2');
    assert.deepEqual(
      await newsTitles(news),
      published('news').map((item) => item.title),
    );
    // The pictures come from the tree too.
    await news.waitForFunction(() =>
      [...document.querySelectorAll('#news-page img')].every((image) => image.complete && image.naturalWidth > 0),
    );
    assert.match(await news.locator('#news-page img').first().getAttribute('src'), /\/uploads\/images\/news-\d\.svg$/);
    await news.close();
  });

  it('asks again after max-age: a 304 leaves the page as it is, a changed file is shown', async () => {
    const page = await state.browser.context.newPage();
    await page.clock.install();
    await page.addInitScript({ content: fakeHostScript(hostOptionsFor('/news', { answers: answers() })) });
    await page.goto(documentUrl('/news'));
    await page.waitForSelector('#news-page h2');
    await waitUntilCached(page, ['news']);
    const before = (await newsRequests()).length;
    // A mark on the shown list: it survives only if the page does not render the list again.
    await page.evaluate(() => {
      document.querySelector('#news-page h2').dataset.mark = 'kept';
    });

    // Nothing within max-age.
    await page.clock.fastForward((state.manifest.maxAgeSeconds - 5) * 1000);
    await page.waitForTimeout(300);
    assert.equal((await newsRequests()).length, before);

    await page.clock.fastForward(10 * 1000);
    await waitFor(async () => (await newsRequests()).length > before);
    const conditional = (await newsRequests()).slice(before);
    assert.deepEqual(
      conditional.map((request) => request.status),
      [304],
    );
    await page.waitForTimeout(300);
    assert.equal(await page.locator('#news-page h2[data-mark="kept"]').count(), 1);

    // The next refresh finds the file changed.
    const changed = [{ ...published('news')[0], id: 77, title: 'Published again', link: 'https://example.org/77' }];
    writeFileSync(answerFile('news'), JSON.stringify(changed));
    await page.clock.fastForward((state.manifest.maxAgeSeconds + 5) * 1000);
    await page.waitForSelector('#news-page h2 >> text=Published again');
    assert.deepEqual(await newsTitles(page), ['Published again']);
    assert.equal((await newsRequests()).at(-1).status, 200);
    await page.close();
  });

  it('keeps the offline paths: cached content with the banner offline, the error view without a cache', async () => {
    const page = await openWithHost(state.browser.context, '/news', { answers: answers() });
    await page.waitForSelector('#news-page h2');
    const shown = await newsTitles(page);
    await waitUntilCached(page, ['news']);
    // Within its max-age the stored answer is current and shown as such, also offline; an
    // older one is what the banner is for.
    await page.evaluate(
      (ageMs) =>
        new Promise((resolve, reject) => {
          const open = indexedDB.open('HomeScreenDb', 3);
          open.onsuccess = () => {
            const store = open.result.transaction('strapi', 'readwrite').objectStore('strapi');
            const read = store.get('news');
            read.onsuccess = () => {
              store.put({ ...read.result, storedAt: Date.now() - ageMs }).onsuccess = () => resolve();
            };
            read.onerror = () => reject(read.error);
          };
          open.onerror = () => reject(open.error);
        }),
      (state.manifest.maxAgeSeconds + 60) * 1000,
    );
    await state.browser.context.setOffline(true);
    try {
      await page.reload();
      await page.waitForFunction(() => window.isInitialized === true);
      await page.waitForSelector('#content-freshness');
      assert.match(await page.locator('#content-freshness').innerText(), /Showing content from 16 minutes ago/);
      assert.deepEqual(await newsTitles(page), shown);
    } finally {
      await state.browser.context.setOffline(false);
    }
    await page.close();

    const fresh = await launchBrowser();
    try {
      await fresh.context.setOffline(true);
      const home = await openWithHost(fresh.context, '/home', { answers: answers() });
      await home.waitForSelector('#sidebar-news #fallback-news');
    } finally {
      await fresh.close();
    }
  });
});

async function waitFor(condition, timeoutMs = 10000) {
  const end = Date.now() + timeoutMs;
  while (!(await condition())) {
    if (Date.now() > end) {
      throw new Error('timed out');
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
