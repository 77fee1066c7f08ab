import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureRecentProjects } from '../src/testing/fixtures.js';
import { seriousViolations } from './support/axe.js';
import { sharedFixtures } from './support/browserAndServer.js';
import { openRecentProjects } from './support/recentPage.js';
import { makeRecentProjects, namedProjects } from './support/recentProjects.js';

const card = (page, name) => page.locator('#grid-recent-files [role="gridcell"]', { hasText: name });
const row = (page, name) => page.locator('#list-recent-files tbody tr', { hasText: name });
const calls = (page, name) => page.evaluate((n) => window.fakeHost.callsOf(n), name);
// Longer than the 200 ms that tell a click from a double click.
const settle = (page) => page.waitForTimeout(350);

describe('Recent page', () => {
  const shared = sharedFixtures();

  it('opens a double-clicked project once and keeps the selection', async () => {
    const page = await openRecentProjects(shared.context, namedProjects(['Alpha', 'Beta', 'Gamma']));
    await card(page, 'Alpha').click();
    await settle(page);
    await card(page, 'Beta').dblclick();
    await settle(page);
    assert.deepEqual(await calls(page, 'openExistingProject'), [
      [[{ path: '/home/user/Projects/Beta.pln', isRecovery: 0 }]],
    ]);
    assert.deepEqual(await calls(page, 'logProjectAction'), [['OpenProject']]);
    assert.equal(await card(page, 'Alpha').getAttribute('aria-selected'), 'true');
    assert.equal(await card(page, 'Beta').getAttribute('aria-selected'), 'false');
    assert.match(await card(page, 'Alpha').getAttribute('class'), /project show/);
    await page.close();
  });

  it('removes the only selected project with Delete by one "removeRecent"', async () => {
    const page = await openRecentProjects(shared.context, namedProjects(['Alpha', 'Beta']));
    await card(page, 'Alpha').click();
    await settle(page);
    await page.keyboard.press('Delete');
    await page.waitForFunction(() => document.querySelectorAll('#grid-recent-files [role="gridcell"]').length === 1);
    assert.deepEqual(await calls(page, 'removeRecent'), [['/home/user/Projects/Alpha.pln']]);
    assert.equal(await page.locator('[role="gridcell"][aria-selected="true"]').count(), 0);
    // Delete inside the filter box edits the text and removes nothing.
    await card(page, 'Beta').click();
    await settle(page);
    await page.fill('#recent_search_input', 'Bet');
    await page.keyboard.press('Delete');
    await page.keyboard.press('Backspace');
    await page.waitForTimeout(100);
    assert.equal((await calls(page, 'removeRecent')).length, 1);
    await page.close();
  });

  it('shows the bar to open several from two cards in grid view and from one row in list view', async () => {
    const projects = namedProjects(['Alpha', 'Beta', 'Gamma'], { Beta: { isRecovery: 1 } });
    const grid = await openRecentProjects(shared.context, projects);
    await card(grid, 'Gamma').click();
    await settle(grid);
    assert.equal(await grid.locator('#open-all-selected-button').count(), 0);
    await card(grid, 'Beta').click({ modifiers: ['Control'] });
    await settle(grid);
    assert.equal(await grid.locator('#open-all-selected-button').textContent(), 'Open 2 projects');
    await grid.click('#open-all-selected-button');
    assert.deepEqual(await calls(grid, 'openExistingProject'), [
      [
        [
          { path: '/home/user/Projects/Gamma.pln', isRecovery: 0 },
          { path: '/home/user/Projects/Beta.pln', isRecovery: 1 },
        ],
      ],
    ]);
    await grid.close();

    const list = await openRecentProjects(shared.context, projects, { view: 'list' });
    await row(list, 'Alpha').click();
    await settle(list);
    assert.equal(await list.locator('#open-all-selected-button').textContent(), 'Open 1 projects');
    // The header box: some selected, then all, then none.
    const header = list.locator('#list-recent-files thead input[type="checkbox"]');
    assert.equal(await header.evaluate((box) => box.indeterminate), true);
    await header.click();
    assert.equal(await list.locator('#open-all-selected-button').textContent(), 'Open 3 projects');
    await header.click();
    assert.equal(await list.locator('#open-all-selected-button').count(), 0);
    await list.close();
  });

  it('shows a missing project in list view without check box and size, with the capital text', async () => {
    const page = await openRecentProjects(shared.context, fixtureRecentProjects, { view: 'list' });
    const missing = row(page, 'Old Mill');
    await missing.hover();
    assert.equal(await missing.locator('input[type="checkbox"]').count(), 0);
    assert.equal(await missing.locator('td').nth(2).textContent(), 'NOT AVAILABLE');
    assert.equal(await missing.locator('td.recent-size').textContent(), '');
    assert.equal(await row(page, 'Riverside Library').locator('input[type="checkbox"]').count(), 1);
    assert.equal(await row(page, 'Riverside Library').locator('td.recent-size').textContent(), '50.00 MB');
    // Marked as not operable; clicks still reach it and must do nothing.
    await missing.click({ force: true });
    await settle(page);
    await missing.dblclick({ force: true });
    await settle(page);
    assert.equal(await missing.getAttribute('aria-selected'), 'false');
    assert.deepEqual(await calls(page, 'openExistingProject'), []);
    await page.close();
  });

  it('shows the project tooltip after a second below the card, kept near the grid, and stores its place', async () => {
    const projects = namedProjects(['Alpha', 'Beta'], {
      Alpha: { isRecovery: 1, metadata: [{ Client: 'City of Linz' }, { Phase: '' }] },
    });
    const page = await openRecentProjects(shared.context, projects);
    const alpha = card(page, 'Alpha');
    await alpha.hover();
    await page.waitForTimeout(600);
    assert.equal(await page.locator('[role="tooltip"]').count(), 0, 'not before a second');
    const tooltip = page.locator('#recent-grid-tooltip');
    await tooltip.waitFor({ timeout: 1500 });
    const lines = await tooltip.locator('p').allTextContents();
    assert.deepEqual(
      [lines[0], lines[1], lines[2], lines[4]],
      ['Alpha', '/home/user/Projects/Alpha.pln', 'Recovery file', 'Client City of Linz'],
    );
    assert.equal(lines.length, 5, 'empty metadata values are left out');
    const [cardBox, tipBox, gridBox] = await Promise.all(
      [alpha, tooltip, page.locator('#grid-recent-files')].map((l) => l.boundingBox()),
    );
    assert.ok(Math.abs(tipBox.y - (cardBox.y + cardBox.height + 10)) <= 1, 'below the card');
    assert.ok(tipBox.x >= gridBox.x - 30, 'within 30 px of the left edge');
    const key = `tooltip-${encodeURIComponent('/home/user/Projects/Alpha.pln')}`;
    const stored = JSON.parse(await page.evaluate((k) => localStorage.getItem(k), key));
    assert.deepEqual(stored, [
      String(Math.round(tipBox.y - gridBox.y)),
      String(Math.round(tipBox.x - gridBox.x)),
      '50%',
    ]);
    assert.ok(Math.abs(tipBox.x + tipBox.width / 2 - (cardBox.x + cardBox.width / 2)) <= 1, 'centred on the card');
    assert.deepEqual(await seriousViolations(page), [], 'a shown tooltip keeps the grid valid');
    await page.mouse.move(5, 700);
    assert.equal(await page.locator('[role="tooltip"]').count(), 0);
    assert.deepEqual(JSON.parse(await page.evaluate((k) => localStorage.getItem(k), key)), ['0', '0', '50%']);
    await page.close();
  });

  it('reads the two options once and writes a change', async () => {
    const page = await openRecentProjects(shared.context, fixtureRecentProjects, { settings: { recent_legacy: 1 } });
    await page.click('#show-settings-button');
    const legacy = page.locator('#recent_settings_legacy');
    const archive = page.locator('#recent_settings_archive');
    await legacy.waitFor();
    assert.equal(await legacy.isChecked(), true);
    assert.equal(await archive.isChecked(), false);
    await archive.check();
    assert.deepEqual(await calls(page, 'setSettings'), [['recent_archive', 1]]);
    await page.click('#recent-settings-dialog .modal-box button[aria-label="Close"]');
    assert.equal(await page.locator('#recent-settings-dialog').evaluate((dialog) => dialog.open), false);
    await page.click('#show-settings-button');
    assert.equal(await archive.isChecked(), true);
    assert.equal((await calls(page, 'getSettings')).length, 2);
    // A click beside the box closes the dialog as well.
    await page.mouse.click(5, 5);
    assert.equal(await page.locator('#recent-settings-dialog').evaluate((dialog) => dialog.open), false);
    await page.close();
  });

  it('lets the filter box select, copy and paste its text', async () => {
    const page = await openRecentProjects(shared.context, fixtureRecentProjects);
    const input = page.locator('#recent_search_input');
    await input.fill('mill');
    await input.press('Control+A');
    assert.deepEqual(await input.evaluate((box) => [box.selectionStart, box.selectionEnd]), [0, 4]);
    const cancelled = await input.evaluate((box) => {
      const events = ['selectstart', 'contextmenu'].map((type) => new Event(type, { bubbles: true, cancelable: true }));
      return events.map((event) => !box.dispatchEvent(event));
    });
    assert.deepEqual(cancelled, [false, false]);
    await input.press('Control+C');
    await input.press('End');
    await input.press('Control+V');
    assert.equal(await input.inputValue(), 'millmill');
    await page.close();
  });

  it('keeps only the rows in view of ten thousand projects and finds one far down', async () => {
    const projects = makeRecentProjects(10000, { metadata: (i) => [{ Client: i === 9876 ? 'Needle Ltd' : 'Acme' }] });
    const page = await openRecentProjects(shared.context, projects);
    const cards = await page.locator('#grid-recent-files [role="gridcell"]').count();
    assert.ok(cards > 0 && cards < 200, `cards in the page: ${cards}`);
    assert.equal(await page.locator('#grid-recent-files').getAttribute('aria-rowcount'), String(Math.ceil(10000 / 4)));
    await page.fill('#recent_search_input', 'needle');
    await page.waitForFunction(() => document.querySelectorAll('#grid-recent-files [role="gridcell"]').length === 1);
    assert.equal(await card(page, 'Project 09876').count(), 1);

    await page.fill('#recent_search_input', '');
    await page.click('#recent-list-view-on');
    await page.waitForSelector('#list-recent-files tbody tr[data-index]');
    const rows = await page.locator('#list-recent-files tbody tr[data-index]').count();
    assert.ok(rows > 0 && rows < 200, `rows in the page: ${rows}`);
    // Keyboard: End moves to the last project, scrolled into view and focused.
    await page.locator('#list-recent-files tbody tr[data-index="0"]').focus();
    await page.keyboard.press('End');
    await page.waitForFunction(() => document.activeElement?.dataset?.index === '9999');
    await page.close();
  });
});
