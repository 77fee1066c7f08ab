import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers } from '../src/testing/fixtures.js';
import { seriousViolations } from './support/axe.js';
import { sharedFixtures } from './support/browserAndServer.js';
import { openRecentProjects } from './support/recentPage.js';
import { makeRecentProjects, namedProjects } from './support/recentProjects.js';

const cards = '#grid-recent-files [role="gridcell"]';
const rows = '#list-recent-files tbody tr[data-path]';
const calls = (page, name) => page.evaluate((n) => window.fakeHost.callsOf(n), name);
const pathOf = (name) => `/home/user/Projects/${name}.pln`;
const namesIn = (page, selector) =>
  page.$$eval(selector, (items) =>
    items.map((item) => item.dataset.path.replace('/home/user/Projects/', '').replace('.pln', '')),
  );

// The Recent or Home page with a host that offers the further recent-list actions.
const openWithActions = (context, route, projects, options = {}) =>
  openRecentProjects(context, projects, { route, recentActions: true, ...options });

describe("Recent page with the host's further actions", () => {
  const shared = sharedFixtures();

  it("keeps a pin across a reload, after the recovery copy, and fills Home's places with pins first", async () => {
    const projects = namedProjects(['Alpha', 'Beta', 'Gamma', 'Delta', 'Rescued'], { Rescued: { isRecovery: 1 } });
    const page = await openWithActions(shared.context, '/recent', projects, { persist: 'pins-case' });
    assert.deepEqual(await namesIn(page, cards), ['Rescued', 'Alpha', 'Beta', 'Gamma', 'Delta']);
    await page.click(`${cards}[data-path="${pathOf('Delta')}"] .recent-pin`);
    await page.click(`${cards}[data-path="${pathOf('Gamma')}"] .recent-pin`);
    await page.waitForFunction(() => window.fakeHost.pinned.length === 2);
    assert.deepEqual(await namesIn(page, cards), ['Rescued', 'Delta', 'Gamma', 'Alpha', 'Beta']);
    assert.deepEqual(await calls(page, 'setProjectPinned'), [
      [pathOf('Delta'), 1],
      [pathOf('Gamma'), 1],
    ]);

    await page.reload();
    await page.waitForSelector(`${cards}[data-path="${pathOf('Gamma')}"] .recent-pin[aria-pressed="true"]`);
    assert.deepEqual(await namesIn(page, cards), ['Rescued', 'Delta', 'Gamma', 'Alpha', 'Beta']);
    // Filtered like the rest.
    await page.fill('#recent_search_input', 'ta');
    await page.waitForFunction(() => document.querySelectorAll('#grid-recent-files [role="gridcell"]').length === 3);
    assert.deepEqual(await namesIn(page, cards), ['Rescued', 'Delta', 'Beta']);
    await page.close();

    const home = await openWithActions(shared.context, '/home', projects, { view: 'home', pinned: [pathOf('Gamma')] });
    assert.deepEqual((await namesIn(home, '#recent-project-card [data-path]')).slice(0, 3), ['Gamma', 'Alpha', 'Beta']);
    await home.close();
  });

  it('opens, selects a range, removes and undoes by keyboard alone, every project back at its place', async () => {
    const page = await openWithActions(shared.context, '/recent', namedProjects(['Alpha', 'Beta', 'Gamma', 'Delta']), {
      view: 'list',
    });
    await page.focus('#recent_search_input');
    await page.keyboard.press('Escape');
    // From the filter box the next tab stops lead to the table's one stop.
    for (let i = 0; i < 12 && !(await page.evaluate(() => document.activeElement?.matches('tr[data-path]'))); i += 1) {
      await page.keyboard.press('Tab');
    }
    assert.equal(await page.evaluate(() => document.activeElement.dataset.path), pathOf('Alpha'));
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.deepEqual(await calls(page, 'openExistingProject'), [[[{ path: pathOf('Beta'), isRecovery: 0 }]]]);
    await page.keyboard.press(' ');
    await page.keyboard.press('Shift+ArrowDown');
    await page.waitForFunction(() => document.querySelectorAll('tr[aria-selected="true"]').length === 2);
    assert.match(await page.locator('#recent-selection-count').textContent(), /2 projects selected/);
    await page.keyboard.press('Delete');
    await page.waitForSelector('#recent-undo-toast');
    assert.match(await page.locator('#recent-undo-toast').textContent(), /Removed 2 projects/);
    assert.deepEqual(await namesIn(page, rows), ['Alpha', 'Delta']);
    await page.keyboard.press('Control+z');
    await page.waitForFunction(() => document.querySelectorAll('#list-recent-files tbody tr[data-path]').length === 4);
    assert.deepEqual(await namesIn(page, rows), ['Alpha', 'Beta', 'Gamma', 'Delta']);
    assert.deepEqual(await calls(page, 'restoreRecent'), [[[pathOf('Beta'), pathOf('Gamma')]]]);
    assert.equal(await page.locator('#recent-undo-toast').count(), 0);

    // "/" reaches the filter, Ctrl+A selects what is shown.
    await page.keyboard.press('/');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'recent_search_input');
    await page.focus(`${rows}[data-path="${pathOf('Alpha')}"]`);
    await page.keyboard.press('Control+a');
    await page.waitForFunction(() => document.querySelectorAll('tr[aria-selected="true"]').length === 4);
    await page.close();
  });

  it('moves the keyboard focus onto rows and cards of a virtualised list that were not in the page', async () => {
    const projects = makeRecentProjects(250);
    const pathAt = (i) => projects[i].path;
    const focusedPath = (page) => page.evaluate(() => document.activeElement?.dataset.path);
    const inPage = (page, selector, path) => page.locator(`${selector}[data-path="${path}"]`).count();
    for (const [view, items] of [
      ['list', rows],
      ['grid', cards],
    ]) {
      const page = await openWithActions(shared.context, '/recent', projects, { view });
      assert.ok(
        (await page.locator(items).count()) < projects.length,
        `${view}: only the rows in view are in the page`,
      );
      await page.locator(items).first().click();
      assert.equal(await focusedPath(page), pathAt(0), view);

      assert.equal(await inPage(page, items, pathAt(249)), 0, `${view}: the last project is not in the page yet`);
      await page.keyboard.press('End');
      await page.waitForFunction((path) => document.activeElement?.dataset.path === path, pathAt(249));
      assert.equal(await page.locator(`${items}[data-path="${pathAt(249)}"]`).isVisible(), true, view);

      assert.equal(await inPage(page, items, pathAt(0)), 0, `${view}: the first project left the page`);
      await page.keyboard.press('Home');
      await page.waitForFunction((path) => document.activeElement?.dataset.path === path, pathAt(0));

      // Arrows step past the last rendered row onto one that was not rendered when they started.
      const rendered = await page.$$eval(items, (elements) => elements.map((element) => element.dataset.path));
      const next = projects.findIndex((project) => !rendered.includes(project.path));
      assert.ok(next > 0, view);
      const perStep =
        view === 'list'
          ? 1
          : await page.evaluate((selector) => {
              const tops = [...document.querySelectorAll(selector)].map(
                (element) => element.getBoundingClientRect().top,
              );
              return tops.filter((top) => top === tops[0]).length;
            }, items);
      const steps = Math.ceil(next / perStep);
      for (let i = 0; i < steps; i += 1) {
        await page.keyboard.press('ArrowDown');
      }
      const target = Math.min(steps * perStep, projects.length - 1);
      assert.ok(target >= next, view);
      await page.waitForFunction((path) => document.activeElement?.dataset.path === path, pathAt(target));
      assert.equal(await page.locator(`${items}[data-path="${pathAt(target)}"]`).isVisible(), true, view);
      // The focused row keeps the roving tab stop.
      assert.equal(await page.evaluate(() => document.activeElement.getAttribute('tabindex')), '0', view);
      await page.close();
    }
  });

  it('removes missing projects but never unreachable ones, and offers only "Copy path" for a missing one', async () => {
    const projects = namedProjects(['Alpha', 'Gone', 'Share'], { Gone: { isMissing: 1 } });
    const page = await openWithActions(shared.context, '/recent', projects, {
      answers: fixtureAnswers({
        getRecentProjects: projects,
        getUnavailableProjects: [
          { path: pathOf('Gone'), state: 'missing' },
          { path: pathOf('Share'), state: 'unreachable' },
        ],
      }),
    });
    await page.waitForSelector(`${cards}[data-path="${pathOf('Share')}"] .recent-unreachable`);
    assert.match(
      await page.locator(`${cards}[data-path="${pathOf('Share')}"] .recent-accessible-marks`).textContent(),
      /unreachable/,
    );
    // The missing card is aria-disabled, which Playwright extends to its buttons; a user can click them.
    await page.click(`${cards}[data-path="${pathOf('Gone')}"] .recent-menu-button`, { force: true });
    assert.deepEqual(await page.locator('[role="menuitem"]').allTextContents(), ['Copy path']);
    await page.click('[role="menuitem"]', { force: true });
    assert.deepEqual(await calls(page, 'copyProjectPath'), [[pathOf('Gone')]]);
    await page.click(`${cards}[data-path="${pathOf('Alpha')}"] .recent-menu-button`);
    await page.click('[role="menuitem"]:has-text("Show in file manager")');
    assert.deepEqual(await calls(page, 'showInFileManager'), [[pathOf('Alpha')]]);

    await page.click('#recent-remove-missing');
    await page.waitForFunction(() => document.querySelectorAll('#grid-recent-files [role="gridcell"]').length === 2);
    assert.deepEqual(await calls(page, 'removeRecent'), [[pathOf('Gone')]]);
    assert.match(await page.locator('#recent-undo-toast').textContent(), /Removed 1 project/);
    await page.close();
  });

  it('passes the axe check in both views with pins, marks and the toast shown', async () => {
    const projects = makeRecentProjects(8);
    for (const view of ['grid', 'list']) {
      for (const theme of ['velin', 'velin-dark']) {
        const page = await openWithActions(shared.context, '/recent', projects, { view, pinned: [projects[3].path] });
        await page.evaluate((name) => document.documentElement.setAttribute('data-theme', name), theme);
        await page
          .locator(view === 'list' ? rows : cards)
          .first()
          .click();
        await page.waitForTimeout(350);
        await page.keyboard.press('Delete');
        await page.waitForSelector('#recent-undo-toast');
        assert.deepEqual(await seriousViolations(page), [], `${view} ${theme}`);
        await page.close();
      }
    }
  });

  it('shows none of it to a host without the functions', async () => {
    const page = await openWithActions(shared.context, '/recent', namedProjects(['Alpha']), { recentActions: false });
    assert.equal(await page.locator('.recent-pin, .recent-menu-button, #recent-extra-toolbar').count(), 0);
    assert.equal(await page.locator('.recent-accessible-marks').count(), 0);
    await page.close();
  });
});
