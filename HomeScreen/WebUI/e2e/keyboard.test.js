import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent } from '../src/testing/fixtures.js';
import { openWithHost } from './support/browser.js';
import { sharedFixtures } from './support/browserAndServer.js';
import { buildHarness } from './support/harness.js';

// Where the focus is: the element's id (or tag) and whether it lies inside the side panel.
const focused = (page) =>
  page.evaluate(() => {
    const element = document.activeElement;
    return {
      id: element?.id || element?.tagName.toLowerCase(),
      inPanel: Boolean(element?.closest('#sidebar')),
    };
  });

// Nothing may have moved sideways: the clipping wrapper, the document and the closed panel.
const sideways = (page) =>
  page.evaluate(() => ({
    wrapper: document.getElementById('scroll_container__content').parentElement.scrollLeft,
    document: document.scrollingElement.scrollLeft,
    panelLeft: document.getElementById('sidebar')?.getBoundingClientRect().left ?? Infinity,
  }));

async function tabUntil(page, id, limit = 40) {
  for (let i = 0; i < limit; i += 1) {
    await page.keyboard.press('Tab');
    if ((await focused(page)).id === id) {
      return true;
    }
  }
  return false;
}

const settle = (page) => page.waitForTimeout(450);

describe('keyboard', () => {
  const shared = sharedFixtures({ content: fixtureContent });

  const open = (route) =>
    openWithHost(shared.context, route, {
      answers: fixtureAnswers({ getCMSHostUrl: shared.server.url }),
    });

  for (const route of ['/home', '/recent', '/learn']) {
    it(`Tab on ${route} never enters the closed panel nor moves the page sideways`, async () => {
      const page = await open(route);
      await page.waitForSelector('#sidebar-news >> text=Version 27 is here', { state: 'attached' });
      const seen = [];
      for (let i = 0; i < 30; i += 1) {
        await page.keyboard.press('Tab');
        seen.push(await focused(page));
      }
      assert.ok(
        seen.some((entry) => entry.id === 'sidebar-open'),
        'the open button takes the focus',
      );
      assert.deepEqual(
        seen.filter((entry) => entry.inPanel),
        [],
        'nothing inside the closed panel',
      );
      await settle(page);
      const moved = await sideways(page);
      assert.equal(moved.wrapper, 0);
      assert.equal(moved.document, 0);
      assert.ok(moved.panelLeft >= page.viewportSize().width, `panel stays out of view (${moved.panelLeft})`);
      await page.close();
    });
  }

  it('News takes the focus into its page only (no panel)', async () => {
    const page = await open('/news');
    await page.waitForSelector('#news-page');
    await page.waitForTimeout(50);
    await page.keyboard.press('Tab');
    assert.equal((await focused(page)).inPanel, false);
    assert.equal(await page.locator('#sidebar').count(), 0);
    await page.close();
  });

  for (const key of ['Enter', 'Space']) {
    it(`opens the panel with ${key}, focuses into it, and gives the focus back when it closes`, async () => {
      const page = await open('/home');
      assert.ok(await tabUntil(page, 'sidebar-open'));
      await page.keyboard.press(key);
      await settle(page);
      assert.deepEqual(await focused(page), { id: 'sidebar-close', inPanel: true });
      assert.equal(await page.locator('#sidebar[inert]').count(), 0);
      const width = page.viewportSize().width;
      const { panelLeft, wrapper } = await sideways(page);
      assert.ok(panelLeft <= width - 400, `open panel is in view (left ${panelLeft})`);
      assert.equal(wrapper, 0);
      await page.keyboard.press(key);
      await settle(page);
      assert.deepEqual(await focused(page), { id: 'sidebar-open', inPanel: false });
      assert.equal(await page.locator('#sidebar[inert]').count(), 1);
      assert.ok((await sideways(page)).panelLeft >= width);
      await page.close();
    });
  }

  it('closes the open panel with Escape', async () => {
    const page = await open('/learn');
    assert.ok(await tabUntil(page, 'sidebar-open'));
    await page.keyboard.press('Enter');
    await settle(page);
    await page.keyboard.press('Escape');
    await settle(page);
    assert.equal((await focused(page)).id, 'sidebar-open');
    assert.equal(await page.locator('#sidebar[inert]').count(), 1);
    await page.close();
  });
});

describe('SimpleAccordion by keyboard', () => {
  const shared = sharedFixtures();
  let harness;
  before(async () => {
    harness = await buildHarness('accordion');
  });
  after(async () => {
    await harness?.remove();
  });

  it('opens and closes with Enter and Space, remembers it, and skips closed content', async () => {
    const page = await shared.context.newPage();
    await page.goto(harness.url);
    const header = page.getByRole('button', { name: 'Section' });
    await header.waitFor();
    const expanded = () => header.getAttribute('aria-expanded');
    const tabOrder = async (count) => {
      await page.locator('#before').focus();
      const ids = [];
      for (let i = 0; i < count; i += 1) {
        await page.keyboard.press('Tab');
        ids.push(await page.evaluate(() => document.activeElement.id || document.activeElement.tagName));
      }
      return ids;
    };
    assert.equal(await expanded(), 'true');
    assert.deepEqual(await tabOrder(3), ['BUTTON', 'inside', 'after']);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-expanded')), 'true');
    assert.ok(await page.evaluate(() => document.activeElement.matches(':focus-visible')), 'a visible focus ring');
    await page.keyboard.press('Enter');
    assert.equal(await expanded(), 'false');
    assert.equal(await page.evaluate(() => localStorage.getItem('accordion-harness')), 'closed');
    assert.deepEqual(await tabOrder(2), ['BUTTON', 'after'], 'closed content takes no focus');
    await header.focus();
    await page.keyboard.press('Space');
    assert.equal(await expanded(), 'true');
    assert.equal(await page.evaluate(() => localStorage.getItem('accordion-harness')), 'open');
    await page.close();
  });
});
