import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent } from '../src/testing/fixtures.js';
import { seriousViolations } from './support/axe.js';
import { openWithHost } from './support/browser.js';
import { sharedFixtures } from './support/browserAndServer.js';

const cases = [];
for (const route of ['/home', '/recent', '/learn', '/news']) {
  for (const theme of ['velin', 'velin-dark']) {
    for (const panel of route === '/news' ? ['none'] : ['closed', 'open']) {
      cases.push({ route, theme, panel });
    }
  }
}

describe('accessibility (axe)', () => {
  const shared = sharedFixtures({ content: fixtureContent });

  for (const { route, theme, panel } of cases) {
    it(`${route}, ${theme}, panel ${panel}: no serious or critical violation`, async () => {
      const page = await openWithHost(shared.context, route, {
        answers: fixtureAnswers({ getCMSHostUrl: shared.server.url }),
      });
      await page.evaluate((name) => {
        document.documentElement.dataset.theme = name;
      }, theme);
      await page.waitForSelector('[id$="-page"]');
      if (panel !== 'none') {
        await page.waitForSelector('#sidebar-news >> text=Version 27 is here', { state: 'attached' });
      }
      if (panel === 'open') {
        await page.click('#sidebar-open');
      }
      // Transitions over, so that colours are measured as they end up.
      await page.waitForTimeout(600);
      assert.deepEqual(await seriousViolations(page), []);
      await page.close();
    });
  }
});

// Headings of the page area in document order, as [level, text].
const headingsOf = (page) =>
  page.$$eval('#scroll_container__content :is(h1, h2, h3, h4, h5, h6)', (headings) =>
    headings.map((heading) => [Number(heading.tagName.slice(1)), heading.textContent.trim()]),
  );

// The nodes of chromium's own accessibility tree with this role (and name), left out ones aside.
async function treeNodes(page, role, name) {
  const session = await page.context().newCDPSession(page);
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  return nodes
    .filter((node) => !node.ignored && node.role?.value === role && (name === undefined || node.name?.value === name))
    .map((node) => `${node.role.value} "${node.name?.value ?? ''}"`);
}

describe('structure for screen readers', () => {
  const shared = sharedFixtures({ content: fixtureContent });
  const open = (route, answers = {}) =>
    openWithHost(shared.context, route, { answers: fixtureAnswers({ getCMSHostUrl: shared.server.url, ...answers }) });

  for (const { route, title, ready } of [
    { route: '/home', title: 'Home', ready: '#example-project-cards h3' },
    { route: '/recent', title: 'Recent', ready: '.recent-card' },
    { route: '/learn', title: 'Learn', ready: '#learn-online-cards h3' },
    { route: '/news', title: 'News', ready: '#news-page article h2' },
  ]) {
    it(`${route}: one level-1 heading, and no level skipped on the way down`, async () => {
      const page = await open(route);
      await page.waitForSelector(ready);
      const headings = await headingsOf(page);
      assert.deepEqual(
        headings.filter(([level]) => level === 1),
        [[1, title]],
      );
      assert.equal(headings[0][0], 1, 'the page heading comes first');
      headings.forEach(([level, text], index) => {
        if (index > 0) {
          assert.ok(level <= headings[index - 1][0] + 1, `"${text}" (h${level}) after h${headings[index - 1][0]}`);
        }
      });
      await page.close();
    });
  }

  it("Home's and Learn's section titles are headings that hold the section's button", async () => {
    for (const [route, sections] of [
      ['/home', ['Start', 'Recent projects', 'Example projects']],
      ['/learn', ['Online courses', 'Example projects']],
    ]) {
      const page = await open(route);
      await page.waitForSelector('[aria-expanded]');
      await page.waitForTimeout(100);
      const titles = await page.$$eval('h2 > button[aria-expanded]', (buttons) =>
        buttons.map((button) => button.textContent.trim()),
      );
      assert.deepEqual(
        titles.map((text) => text.toLowerCase()),
        sections.map((text) => text.toLowerCase()),
        route,
      );
      await page.close();
    }
  });

  it('keeps the closed settings dialog out of the tab order and the tree, and plan pictures out of the tree', async () => {
    const plan = `data:image/svg+xml,${encodeURIComponent(
      '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><text x="1" y="5">Kitchen</text></svg>',
    )}`;
    const projects = fixtureAnswers().getRecentProjects.map((project) => ({ ...project, planImages: [plan] }));
    const page = await open('/recent', { getRecentProjects: projects });
    await page.waitForSelector('.recent-card img');
    assert.equal(await page.locator('#recent-settings-dialog[inert]').count(), 1);
    assert.deepEqual(await treeNodes(page, 'button', 'Close'), []);
    for (let i = 0; i < 40; i += 1) {
      await page.keyboard.press('Tab');
      assert.equal(
        await page.evaluate(() => Boolean(document.activeElement.closest('#recent-settings-dialog'))),
        false,
        `tab ${i + 1}`,
      );
    }
    assert.equal(await page.locator('img[alt=""]:not([aria-hidden="true"])').count(), 0);
    assert.deepEqual(await treeNodes(page, 'image'), []);
    assert.deepEqual(await treeNodes(page, 'StaticText', 'Kitchen'), []);
    // Open, it is a dialog again.
    await page.click('#show-settings-button');
    assert.equal(await page.locator('#recent-settings-dialog[inert]').count(), 0);
    assert.equal((await treeNodes(page, 'button', 'Close')).length, 2);
    await page.close();
  });
});
