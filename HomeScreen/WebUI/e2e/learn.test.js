import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent, fixtureVersionInfo } from '../src/testing/fixtures.js';
import { openWithHost } from './support/browser.js';
import { sharedFixtures, withFixtures } from './support/browserAndServer.js';
import { tinyPng } from '../src/testing/contentServer.js';

const coursesPath = (filter) =>
  filter
    ? `/api/homescreen/pq27/full/int/online-courses/${encodeURI(JSON.stringify(filter))}`
    : '/api/homescreen/pq27/full/int/online-courses';

const courseRequests = (server) => server.requests.filter((url) => url.includes('/online-courses'));

async function waitForRequest(page, server, path) {
  for (let i = 0; i < 100 && !server.requests.includes(path); i += 1) {
    await page.waitForTimeout(50);
  }
  assert.ok(server.requests.includes(path), `request for ${path} (got ${server.requests.join(', ')})`);
}

describe('Learn page', () => {
  const shared = sharedFixtures({ content: fixtureContent });

  it('in GER asks for the courses without a filter and shows no toggles', async () => {
    const page = await openWithHost(shared.context, '/learn', {
      answers: fixtureAnswers({
        getCMSHostUrl: shared.server.url,
        getPlanoraVersionInfo: { ...fixtureVersionInfo, krlanguage: 'ger' },
      }),
    });
    await page.waitForSelector('#learn-online-cards article');
    assert.deepEqual(courseRequests(shared.server), ['/api/homescreen/pq27/full/ger/online-courses']);
    assert.equal(await page.locator('#skill-container, #topic-container').count(), 0);
    await page.close();
  });

  it('in INT asks with the filter, and again when the skill changes to expert', async () => {
    shared.server.requests.length = 0;
    const page = await openWithHost(shared.context, '/learn', {
      answers: fixtureAnswers({ getCMSHostUrl: shared.server.url }),
    });
    await page.waitForSelector('#learn-online-cards article');
    assert.deepEqual(courseRequests(shared.server), [coursesPath({ skill: 'beginner', topics: 'modelling' })]);
    const expert = page.locator('#skill-container').getByRole('button', { name: 'Expert' });
    await expert.click();
    await waitForRequest(page, shared.server, coursesPath({ skill: 'expert', topics: 'modelling' }));
    assert.equal(await expert.getAttribute('aria-pressed'), 'true');
    assert.equal(await page.locator('#skill-container [aria-pressed="true"]').count(), 1);

    // Choosing the selected skill again asks nothing new; a topic asks with both.
    await expert.click();
    await page.locator('#topic-container').getByRole('button', { name: 'Visualization' }).click();
    await waitForRequest(page, shared.server, coursesPath({ skill: 'expert', topics: 'visualization' }));
    assert.equal(courseRequests(shared.server).length, 3);
    await page.close();
  });

  it('asks again for courses, samples and host samples on "reinit"; the News page for its news', async () => {
    const page = await openWithHost(shared.context, '/learn', {
      answers: fixtureAnswers({ getCMSHostUrl: shared.server.url }),
    });
    await page.waitForSelector('#learn-online-cards article');
    shared.server.requests.length = 0;
    await page.evaluate(() => window.fakeHost.push({ key: 'learn', type: 'reinit', payload: '' }));
    await waitForRequest(page, shared.server, coursesPath({ skill: 'beginner', topics: 'modelling' }));
    await waitForRequest(page, shared.server, '/api/homescreen/pq27/full/int/sample-projects');
    assert.equal(await page.evaluate(() => window.fakeHost.callsOf('getExampleProjects').length), 2);
    await page.close();

    const news = await openWithHost(shared.context, '/news', {
      answers: fixtureAnswers({ getCMSHostUrl: shared.server.url }),
    });
    await news.waitForSelector('#news-page article');
    shared.server.requests.length = 0;
    await news.evaluate(() => window.fakeHost.push({ key: 'news', type: 'reinit', payload: '' }));
    await waitForRequest(news, shared.server, '/api/homescreen/pq27/full/int/news');
    await news.close();
  });

  it('shows the failure in the courses section while examples exist, else the learn fallback', async () => {
    const onlySamples = { 'sample-projects': fixtureContent['sample-projects'] };
    await withFixtures({ content: onlySamples }, async ({ context, server: failing }) => {
      const withExamples = await openWithHost(context, '/learn', {
        answers: fixtureAnswers({ getCMSHostUrl: failing.url }),
      });
      await withExamples.waitForSelector('text=No online courses are available.');
      const section = withExamples.locator('form', { hasText: 'Online courses' });
      assert.equal(await section.getByText('No online courses are available.').count(), 1);
      assert.equal(await withExamples.locator('#skill-container').count(), 0, 'the failed mark hides the toggles');
      assert.ok((await withExamples.locator('#example-project-cards article').count()) >= 1);
      await withExamples.close();
    });

    // A profile of its own: the first one has cached the samples.
    await withFixtures({ content: {} }, async ({ context, server: empty }) => {
      const page = await openWithHost(context, '/learn', {
        answers: fixtureAnswers({ getCMSHostUrl: empty.url, getExampleProjects: [] }),
      });
      await page.waitForSelector('#fallback-learn');
      assert.equal(await page.locator('form').count(), 0, 'no accordions beside the fallback');
      const before = empty.requests.length;
      await page.locator('#fallback-learn').getByRole('button', { name: 'Try again' }).click();
      for (let i = 0; i < 40 && empty.requests.length < before + 2; i += 1) {
        await page.waitForTimeout(50);
      }
      assert.ok(empty.requests.length >= before + 2, 'courses and samples are asked again');
      const calls = await page.evaluate(() => window.fakeHost.callsOf('getExampleProjects').length);
      assert.equal(calls, 2);
      await page.close();
    });
  });
});

describe('news cards', () => {
  const shared = sharedFixtures({ content: fixtureContent });

  const logged = (page) =>
    page.evaluate(() => ({
      log: window.fakeHost.callsOf('logOpenNews'),
      open: window.fakeHost.callsOf('openNews'),
    }));

  it('log position 1 in the side panel and 0 on the News page', async () => {
    const learn = await openWithHost(shared.context, '/learn', {
      answers: fixtureAnswers({ getCMSHostUrl: shared.server.url }),
    });
    await learn.click('#sidebar-open');
    const card = learn.locator('#sidebar-news article').first();
    await card.getByRole('button', { name: 'Read more' }).click();
    await learn.waitForFunction(() => window.fakeHost.callsOf('openNews').length === 1);
    const item = fixtureContent['news/sidebar'][0];
    assert.deepEqual(await logged(learn), { log: [[item.id, item.title, 1]], open: [[item.link]] });
    await learn.getByRole('button', { name: 'View all news' }).click();
    await learn.waitForFunction(() => window.fakeHost.callsOf('navigate').length === 1);
    assert.deepEqual(await learn.evaluate(() => window.fakeHost.callsOf('navigate')), [['news']]);
    await learn.close();

    const news = await openWithHost(shared.context, '/news', {
      answers: fixtureAnswers({ getCMSHostUrl: shared.server.url }),
    });
    await news.waitForSelector('#news-page article');
    const titles = await news.locator('#news-page article h2').allTextContents();
    assert.deepEqual(
      titles,
      fixtureContent.news.map((entry) => entry.title),
    );
    const second = fixtureContent.news[1];
    await news.locator('#news-page article', { hasText: second.title }).getByRole('button').click();
    await news.waitForFunction(() => window.fakeHost.callsOf('openNews').length === 1);
    assert.deepEqual(await logged(news), { log: [[second.id, second.title, 0]], open: [[second.link]] });
    await news.close();
  });

  it('show the news fallback on the News page and retry', async () => {
    await withFixtures({ content: {} }, async ({ context, server: empty }) => {
      const page = await openWithHost(context, '/news', {
        answers: fixtureAnswers({ getCMSHostUrl: empty.url }),
      });
      await page.waitForSelector('#fallback-news');
      const before = empty.requests.length;
      await page.locator('#fallback-news').getByRole('button').click();
      for (let i = 0; i < 40 && empty.requests.length === before; i += 1) {
        await page.waitForTimeout(50);
      }
      assert.equal(empty.requests.length, before + 1);
      await page.waitForSelector('#fallback-news');
      await page.close();
    });
  });
});

describe('sample download from a card', () => {
  it('logs, then asks the host to download with the picture as a data URL', async () => {
    const sample = {
      _id: 42,
      title: 'Courtyard School',
      size: 2048,
      thumbnail: { url: '' },
      SampleFile: [{ download_url: 'https://files.example/courtyard.zip', size: 4096 }],
    };
    const content = { ...fixtureContent, 'sample-projects': [sample] };
    await withFixtures({ content }, async ({ context, server }) => {
      // The card's picture, from the content server as the CMS serves its uploads.
      sample.thumbnail.url = `${server.url}/pictures/courtyard.png`;
      const page = await openWithHost(context, '/learn', {
        answers: fixtureAnswers({ getCMSHostUrl: server.url, getExampleProjects: [] }),
      });
      const card = page.locator('#example-project-cards article', { hasText: 'Courtyard School' });
      await card.getByRole('button', { name: 'Download' }).click();
      await page.waitForFunction(() => window.fakeHost.callsOf('downloadFile').length === 1);
      const names = await page.evaluate(() =>
        window.fakeHost.names().filter((name) => name === 'logSampleProjectDownload' || name === 'downloadFile'),
      );
      assert.deepEqual(names, ['logSampleProjectDownload', 'downloadFile']);
      const [log] = await page.evaluate(() => window.fakeHost.callsOf('logSampleProjectDownload'));
      assert.deepEqual(log, [42, 'Courtyard School']);
      const [[url, key, picture]] = await page.evaluate(() => window.fakeHost.callsOf('downloadFile'));
      assert.equal(url, 'https://files.example/courtyard.zip');
      assert.equal(key, 'example@Courtyard School');
      assert.equal(picture, `data:image/png;base64,${tinyPng.toString('base64')}`);

      // The host reports progress under the key; the card shows it and then offers to open.
      await page.evaluate(() =>
        window.fakeHost.push({ key: 'example@Courtyard School', type: 'started', payload: '0' }),
      );
      await page.evaluate(() =>
        window.fakeHost.push({ key: 'example@Courtyard School', type: 'updateProgress', payload: '55' }),
      );
      assert.equal(await card.locator('progress').getAttribute('value'), '55');
      await page.evaluate(() =>
        window.fakeHost.push({ key: 'example@Courtyard School', type: 'success', payload: '100' }),
      );
      await card.getByRole('button', { name: 'Open' }).click();
      await page.waitForFunction(() => window.fakeHost.callsOf('openExampleProject').length === 1);
      await page.close();
    });
  });
});
