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
    assert.deepEqual(await calls(page, 'setProjectsPinned'), [
      [[pathOf('Delta')], 1],
      [[pathOf('Gamma')], 1],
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
    // Centred in the window: the toast is moved back by half its width (a transform of its own).
    const toast = await page.evaluate(() => {
      const box = document.getElementById('recent-undo-toast').parentElement.getBoundingClientRect();
      return { middle: box.left + box.width / 2, windowMiddle: window.innerWidth / 2 };
    });
    assert.ok(Math.abs(toast.middle - toast.windowMiddle) <= 1, JSON.stringify(toast));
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
      await page.locator(`${cards}[data-path="${pathOf('Share')}"]`).getAttribute('aria-label'),
      /Unreachable$/,
    );
    // Each card's own name: the project's name first, then type, date and marks; no button's.
    const label = (name) => page.locator(`${cards}[data-path="${pathOf(name)}"]`).getAttribute('aria-label');
    assert.match(await label('Alpha'), /^Alpha, Project, \d+\/\d+\/\d+$/);
    assert.match(await label('Gone'), /^Gone, Project, \d+\/\d+\/\d+, Not available$/);
    assert.match(await label('Share'), /^Share, Project, \d+\/\d+\/\d+, Unreachable$/);
    // The missing card's buttons work, and nothing tells they would not.
    assert.equal(await page.locator('[aria-disabled]').count(), 0);
    await page.click(`${cards}[data-path="${pathOf('Gone')}"] .recent-menu-button`);
    assert.deepEqual(await page.locator('[role="menuitem"]').allTextContents(), ['Copy path']);
    await page.click('[role="menuitem"]');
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
    assert.doesNotMatch(await page.locator(cards).getAttribute('aria-label'), /Pinned|Unreachable/);
    await page.close();
  });
});

const focusedPath = (page) => page.evaluate(() => document.activeElement?.dataset.path ?? document.activeElement?.id);
const itemsOf = { grid: cards, list: rows };
const selectedNames = (page) =>
  page.$$eval('[aria-selected="true"][data-path]', (items) =>
    items.map((item) => item.dataset.path.replace('/home/user/Projects/', '').replace('.pln', '')),
  );
const announced = (page) => page.evaluate(() => window.fakeHost.announcements.map((entry) => entry.text));

describe('the Recent lists by keyboard and screen reader', () => {
  const shared = sharedFixtures();
  const four = namedProjects(['Alpha', 'Beta', 'Gamma', 'Delta']);

  // Tab into the list from the filter box; gives the path focused.
  const tabIntoList = async (page) => {
    await page.focus('#recent_search_input');
    for (let i = 0; i < 12 && !(await page.evaluate(() => document.activeElement?.matches('[data-path]'))); i += 1) {
      await page.keyboard.press('Tab');
    }
    return focusedPath(page);
  };

  for (const view of ['grid', 'list']) {
    it(`${view}: Delete and P leave the focus on the next project, the last removal on Undo`, async () => {
      const page = await openWithActions(shared.context, '/recent', four, { view });
      const items = itemsOf[view];
      await page.locator(`${items}[data-path="${pathOf('Beta')}"]`).focus();
      await page.keyboard.press(' ');
      await page.keyboard.press('Delete');
      await page.waitForFunction(() => window.fakeHost.callsOf('removeRecent').length === 1);
      await page.waitForFunction((path) => document.activeElement?.dataset.path === path, pathOf('Gamma'));

      // P pins Gamma, which goes to the top; the focus goes on to Delta, which followed it.
      await page.keyboard.press('p');
      await page.waitForFunction(() => window.fakeHost.pinned.length === 1);
      assert.deepEqual(await namesIn(page, items), ['Gamma', 'Alpha', 'Delta']);
      await page.waitForFunction((path) => document.activeElement?.dataset.path === path, pathOf('Delta'));

      // Removing the last one at the end moves back to the one before; the very last goes to Undo.
      for (const next of ['Alpha', 'Gamma']) {
        await page.keyboard.press(' ');
        await page.keyboard.press('Delete');
        await page.waitForFunction((path) => document.activeElement?.dataset.path === path, pathOf(next));
      }
      await page.keyboard.press(' ');
      await page.keyboard.press('Delete');
      await page.waitForFunction(() => document.activeElement?.id === 'recent-undo');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => window.fakeHost.callsOf('restoreRecent').length === 1);
      // Back in the list once the project is.
      await page.waitForFunction((path) => document.activeElement?.dataset.path === path, pathOf('Gamma'));
      await page.close();
    });

    it(`${view}: one tab stop, also with a project selected; Shift+arrow selects it and the next`, async () => {
      const page = await openWithActions(shared.context, '/recent', four, { view, announce: true });
      assert.equal(await tabIntoList(page), pathOf('Alpha'));
      const next = view === 'grid' ? 'ArrowRight' : 'ArrowDown';
      await page.keyboard.press(`Shift+${next}`);
      await page.waitForFunction(() => document.querySelectorAll('[aria-selected="true"]').length === 2);
      assert.deepEqual(await selectedNames(page), ['Alpha', 'Beta']);
      assert.equal(await focusedPath(page), pathOf('Beta'));
      // From Delta, not selected, Shift+Up/Left takes Delta and Gamma.
      await page.keyboard.press('End');
      await page.keyboard.press(view === 'grid' ? 'Shift+ArrowLeft' : 'Shift+ArrowUp');
      await page.waitForFunction(() => document.querySelectorAll('[aria-selected="true"]').length === 2);
      assert.deepEqual((await selectedNames(page)).sort(), ['Delta', 'Gamma']);

      // One project selected shows its Open button, which is no tab stop of its own.
      await page.keyboard.press(' ');
      await page.waitForFunction(() => document.querySelectorAll('[aria-selected="true"]').length === 1);
      const list = view === 'grid' ? '#grid-recent-files' : '#list-recent-files';
      assert.equal(await page.locator(`${list} [tabindex="0"]`).count(), 1);
      await page.keyboard.press('Tab');
      assert.equal(
        await page.evaluate(() => Boolean(document.activeElement.closest('#grid-recent-files, #list-recent-files'))),
        false,
        'the next Tab leaves the list',
      );
      // Each project the focus reaches is said by its name (the host's announcer speaks for cells
      // that a screen reader leaves silent); the same count for another pair is not said again, as
      // in a live region.
      const said = await announced(page);
      assert.deepEqual(
        said.map((text) => text.split(',')[0]),
        ['Alpha', 'Beta', '2 projects selected', 'Delta', 'Gamma', '1 project selected'],
      );
      const label = (name) => page.getAttribute(`${itemsOf[view]}[data-path="${pathOf(name)}"]`, 'aria-label');
      assert.equal(said[0], await label('Alpha'));
      await page.close();
    });
  }

  it('announces selection, removal and presentation mode through the host and the live regions', async () => {
    const page = await openWithActions(shared.context, '/recent', four, { announce: true });
    // Every live region is in the page and silent before it has something to say.
    for (const id of ['recent-selection-count', 'recent-removal-announcement', 'presentation-mode-announcement']) {
      assert.equal(await page.locator(`#${id}[aria-live]`).count(), 1, id);
    }
    assert.equal(await page.locator('#recent-removal-announcement').textContent(), '');
    await page.locator(`${cards}[data-path="${pathOf('Alpha')}"]`).focus();
    await page.keyboard.press(' ');
    await page.keyboard.press('Shift+ArrowRight');
    // The projects the focus reaches are said too; here only the status messages count.
    const statusOnly = () =>
      window.fakeHost.announcements.filter((entry) => !/^(Alpha|Beta|Gamma|Delta),/.test(entry.text));
    await page.waitForFunction(`(${statusOnly})().length === 2`);
    await page.keyboard.press('Delete');
    await page.waitForSelector('#recent-undo-toast');
    await page.click('#presentation-mode-toggle');
    await page.click('#presentation-mode-toggle');
    await page.waitForFunction(`(${statusOnly})().length >= 6`);
    assert.deepEqual(await page.evaluate(`(${statusOnly})()`), [
      { text: '1 project selected', politeness: 'polite' },
      { text: '2 projects selected', politeness: 'polite' },
      { text: '0 projects selected', politeness: 'polite' },
      { text: 'Removed 2 projects — Undo', politeness: 'polite' },
      { text: 'Presentation mode is on', politeness: 'polite' },
      { text: 'Presentation mode is off', politeness: 'polite' },
    ]);
    assert.equal(await page.locator('#recent-removal-announcement').textContent(), 'Removed 2 projects — Undo');
    await page.close();
  });

  it("closes a project's menu with Escape (focus back on its button) and with a click beside it", async () => {
    const page = await openWithActions(shared.context, '/recent', four);
    const button = `${cards}[data-path="${pathOf('Beta')}"] .recent-menu-button`;
    await page.click(button);
    await page.waitForSelector('[role="menu"]');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('role')), 'menuitem');
    await page.keyboard.press('Escape');
    await page.waitForSelector('[role="menu"]', { state: 'detached' });
    assert.equal(await page.evaluate(() => document.activeElement.matches('.recent-menu-button')), true);
    await page.click(button);
    await page.waitForSelector('[role="menu"]');
    await page.mouse.click(5, 300);
    await page.waitForSelector('[role="menu"]', { state: 'detached' });
    await page.close();
  });

  // A host with pins but not every further function: only what it has is offered.
  for (const { has, menu, toast } of [
    { has: [], menu: [], toast: false },
    { has: ['copyProjectPath'], menu: ['Copy path'], toast: false },
    { has: ['restoreRecent', 'showInFileManager'], menu: ['Show in file manager'], toast: true },
  ]) {
    it(`offers only what a host with pins and [${has}] has`, async () => {
      const missing = ['restoreRecent', 'showInFileManager', 'copyProjectPath'].filter((name) => !has.includes(name));
      const page = await openWithActions(shared.context, '/recent', four, { omit: missing });
      const alpha = `${cards}[data-path="${pathOf('Alpha')}"]`;
      assert.equal(await page.locator(`${alpha} .recent-pin`).count(), 1);
      if (menu.length > 0) {
        await page.click(`${alpha} .recent-menu-button`);
        assert.deepEqual(await page.locator('[role="menuitem"]').allTextContents(), menu);
        await page.keyboard.press('Escape');
      } else {
        assert.equal(await page.locator(`${alpha} .recent-menu-button`).count(), 0);
      }
      await page.locator(alpha).focus();
      await page.keyboard.press('Control+Shift+C');
      await page.keyboard.press('Control+Shift+E');
      await page.keyboard.press(' ');
      await page.keyboard.press('Delete');
      await page.waitForFunction(() => window.fakeHost.callsOf('removeRecent').length === 1);
      await page.waitForTimeout(100);
      assert.equal(await page.locator('#recent-undo-toast').count(), toast ? 1 : 0);
      assert.match(await page.locator('#recent-removal-announcement').textContent(), /^Removed 1 project/);
      const called = await page.evaluate(() => window.fakeHost.names());
      for (const name of missing) {
        assert.equal(called.includes(name), false, name);
      }
      await page.close();
    });
  }

  it('Home offers Undo after a removal and keeps the focus on the next card', async () => {
    const page = await openWithActions(shared.context, '/home', four, { view: 'home' });
    const homeCards = '#recent-project-card [data-path]';
    const stops = () => page.locator('#recent-project-card [tabindex="0"]').count();
    assert.equal(await stops(), 1, 'the row is one tab stop');
    await page.locator(`${homeCards}[data-path="${pathOf('Alpha')}"]`).focus();
    await page.keyboard.press('End');
    assert.equal(await focusedPath(page), 'home-recent-more');
    assert.equal(await stops(), 1);
    await page.keyboard.press('Home');
    await page.keyboard.press('ArrowRight');
    assert.equal(await focusedPath(page), pathOf('Beta'));
    await page.keyboard.press(' ');
    await page.keyboard.press('Delete');
    await page.waitForSelector('#recent-undo-toast');
    await page.waitForFunction((path) => document.activeElement?.dataset.path === path, pathOf('Gamma'));
    await page.click('#recent-undo');
    await page.waitForFunction(() => window.fakeHost.callsOf('restoreRecent').length === 1);
    await page.waitForFunction(() => document.querySelectorAll('#recent-project-card [data-path]').length === 3);
    assert.deepEqual(await namesIn(page, homeCards), ['Alpha', 'Beta', 'Gamma']);
    await page.close();
  });
});
