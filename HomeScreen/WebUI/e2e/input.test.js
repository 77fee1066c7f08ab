import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import { fixtureAnswers } from '../src/testing/fixtures.js';
import { openWithHost } from './support/browser.js';
import { sharedFixtures } from './support/browserAndServer.js';

// Records, after the application's own handlers ran, whether each event was cancelled.
function recordCancellations(page) {
  return page.evaluate(() => {
    window.cancelled = [];
    for (const type of ['keydown', 'mousewheel', 'selectstart', 'contextmenu']) {
      window.addEventListener(type, (event) => {
        window.cancelled.push({ type, key: event.key, prevented: event.defaultPrevented });
      });
    }
  });
}

const takeCancellations = (page) => page.evaluate(() => window.cancelled.splice(0));

describe('document-wide input', () => {
  const shared = sharedFixtures();
  let page;
  before(async () => {
    page = await openWithHost(shared.context, '/home', { answers: fixtureAnswers() });
    await page.waitForSelector('#home-page');
    await recordCancellations(page);
  });

  it('cancels Ctrl with "+", "=", "-" and "_" but not the keys alone', async () => {
    const cases = [
      { press: 'Control+Equal', key: '=', prevented: true },
      { press: 'Control+Shift+Equal', key: '+', prevented: true },
      { press: 'Control+Minus', key: '-', prevented: true },
      { press: 'Control+Shift+Minus', key: '_', prevented: true },
      { press: 'Equal', key: '=', prevented: false },
      { press: 'Shift+Equal', key: '+', prevented: false },
      { press: 'Control+KeyA', key: 'a', prevented: false },
    ];
    for (const { press, key, prevented } of cases) {
      await page.keyboard.press(press);
      const events = (await takeCancellations(page)).filter((event) => event.key === key);
      assert.equal(events.length, 1, press);
      assert.equal(events[0].prevented, prevented, press);
    }
  });

  it('cancels Ctrl with the wheel and keeps the zoom', async () => {
    const ratio = await page.evaluate(() => window.devicePixelRatio);
    await page.mouse.move(300, 300);
    await page.keyboard.down('Control');
    await page.mouse.wheel(0, -200);
    await page.keyboard.up('Control');
    await page.waitForTimeout(100);
    const wheels = (await takeCancellations(page)).filter((event) => event.type === 'mousewheel');
    assert.ok(wheels.length > 0 && wheels.every((event) => event.prevented));
    assert.equal(await page.evaluate(() => window.devicePixelRatio), ratio);
    assert.equal(await page.evaluate(() => window.visualViewport.scale), 1);
  });

  it('does not scroll the document behind the content area at its ends', async () => {
    await page.evaluate(() => {
      // A scrollable document behind, and a content area longer than the viewport.
      const tall = document.createElement('div');
      tall.style.height = '3000px';
      document.body.appendChild(tall);
      const filler = document.createElement('div');
      filler.style.height = '2000px';
      document.getElementById('home-page').appendChild(filler);
      window.scrollTo(0, 400);
    });
    const content = page.locator('#scroll_container__content');
    const state = () =>
      page.evaluate(() => ({
        document: window.scrollY,
        content: document.getElementById('scroll_container__content').scrollTop,
      }));
    await page.mouse.move(300, 200);
    await page.mouse.wheel(0, -300);
    await page.waitForTimeout(300);
    assert.deepEqual(await state(), { document: 400, content: 0 }, 'wheel up at the top');
    const upAtTop = (await takeCancellations(page)).filter((event) => event.type === 'mousewheel');
    assert.ok(upAtTop.length > 0 && upAtTop.every((event) => event.prevented));

    await page.mouse.wheel(0, 300);
    await page.waitForTimeout(300);
    const afterDown = await state();
    assert.equal(afterDown.document, 400);
    assert.ok(afterDown.content > 0, 'the content area itself still scrolls');

    await content.evaluate((element) => {
      element.scrollTop = element.scrollHeight;
    });
    await takeCancellations(page);
    await page.mouse.wheel(0, 300);
    await page.waitForTimeout(300);
    assert.equal((await state()).document, 400, 'wheel down at the bottom');
    const downAtBottom = (await takeCancellations(page)).filter((event) => event.type === 'mousewheel');
    assert.ok(downAtBottom.length > 0 && downAtBottom.every((event) => event.prevented));
  });

  it('cancels the context menu and text selection', async () => {
    await page.mouse.click(300, 200, { button: 'right' });
    await page.evaluate(() =>
      document.getElementById('home-page').dispatchEvent(new Event('selectstart', { bubbles: true, cancelable: true })),
    );
    const events = await takeCancellations(page);
    for (const type of ['contextmenu', 'selectstart']) {
      const matching = events.filter((event) => event.type === type);
      assert.ok(matching.length > 0 && matching.every((event) => event.prevented), type);
    }
  });
});
