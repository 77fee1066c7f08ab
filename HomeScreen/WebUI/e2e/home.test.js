import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers } from '../src/testing/fixtures.js';
import { openWithHost } from './support/browser.js';
import { sharedFixtures } from './support/browserAndServer.js';
import { namedProjects } from './support/recentProjects.js';

const examplesOpen = (page) => page.locator('#home-page [data-open]').last().getAttribute('data-open');

describe('Home page', () => {
  const shared = sharedFixtures();

  it('with an empty recent list shows no recent section and opens the examples', async () => {
    const page = await openWithHost(shared.context, '/home', { answers: fixtureAnswers({ getRecentProjects: [] }) });
    await page.waitForSelector('#example-project-cards');
    assert.equal(await page.locator('#recent-project-card').count(), 0);
    assert.equal(await examplesOpen(page), 'true');
    assert.equal(await page.locator('#new-project').count(), 1);
    await page.close();
  });

  it('closes the examples beside recent projects and shows the first three with the way to Recent', async () => {
    const projects = namedProjects(['Alpha', 'Beta', 'Gamma', 'Delta']);
    const page = await openWithHost(shared.context, '/home', {
      answers: fixtureAnswers({ getRecentProjects: projects }),
    });
    await page.waitForSelector('#recent-project-card .recent-card');
    assert.deepEqual(await page.locator('#recent-project-card .recent-card-title').allTextContents(), [
      'Alpha',
      'Beta',
      'Gamma',
    ]);
    assert.equal(await examplesOpen(page), 'false');
    await page.click('#home-recent-more');
    assert.deepEqual(await page.evaluate(() => window.fakeHost.callsOf('navigate')), [['recent']]);

    // Removing reloads the list from the host; the host's "reinit" reloads it too.
    await page.hover('#recent-project-card .recent-card >> nth=1');
    await page.click('#recent-project-card .recent-card >> nth=1 >> button[aria-label^="Remove"]');
    await page.waitForFunction(() => window.fakeHost.callsOf('getRecentProjects').length === 2);
    assert.deepEqual(await page.evaluate(() => window.fakeHost.callsOf('removeRecent')), [
      ['/home/user/Projects/Beta.pln'],
    ]);
    await page.evaluate(() => window.fakeHost.push({ key: 'home', type: 'reinit', payload: '' }));
    await page.waitForFunction(() => window.fakeHost.callsOf('getRecentProjects').length === 3);
    await page.close();
  });

  it('hides the buttons the host hides and runs each button', async () => {
    const page = await openWithHost(shared.context, '/home', {
      answers: fixtureAnswers({ isNewProjectButtonVisible: 0 }),
    });
    await page.waitForSelector('#open-syncora-project');
    await page.waitForTimeout(100);
    assert.equal(await page.locator('#new-project').count(), 0);
    await page.click('#open-project');
    await page.click('#open-syncora-project');
    assert.deepEqual(await page.evaluate(() => window.fakeHost.callsOf('logProjectAction')), [
      ['BrowseProject'],
      ['JoinSyncoraProject'],
    ]);
    await page.close();
  });
});
