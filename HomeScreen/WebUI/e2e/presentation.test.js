import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers } from '../src/testing/fixtures.js';
import { documentUrl, fakeHostScript, hostOptionsFor, openWithHost } from './support/browser.js';
import { sharedFixtures } from './support/browserAndServer.js';

const toggle = '#presentation-mode-toggle';
const pressed = (page) => page.locator(toggle).getAttribute('aria-pressed');

describe('presentation mode', () => {
  const shared = sharedFixtures();

  it('stays on across a reload, per page, and is announced', async () => {
    const recent = await openWithHost(shared.context, '/recent', { answers: fixtureAnswers() });
    assert.equal(await pressed(recent), 'false');
    await recent.getByRole('button', { name: 'Presentation mode' }).click();
    assert.equal(await pressed(recent), 'true');
    assert.equal(await recent.locator('#presentation-mode-announcement').innerText(), 'Presentation mode is on');

    await recent.reload();
    await recent.waitForFunction(() => window.isInitialized === true);
    assert.equal(await pressed(recent), 'true');
    // The recent projects show as placeholders; a double click still opens the real project.
    await recent.waitForSelector('.recent-card');
    const text = await recent.locator('#scroll_container__content').innerText();
    assert.doesNotMatch(text, /Riverside Library|Harbour Offices/);
    assert.match(text, /Project \d+/);
    await recent.locator('.recent-card').first().dblclick();
    await recent.waitForFunction(() => window.fakeHost.callsOf('openExistingProject').length === 1);
    const [[opened]] = await recent.evaluate(() => window.fakeHost.callsOf('openExistingProject'));
    assert.match(opened[0].path, /\.pln$/);

    // Another page keeps its own choice.
    const learn = await openWithHost(shared.context, '/learn', { answers: fixtureAnswers() });
    assert.equal(await pressed(learn), 'false');

    // Switched off, it stays off after the next reload.
    await recent.locator(toggle).focus();
    await recent.keyboard.press('Enter');
    assert.equal(await pressed(recent), 'false');
    await recent.reload();
    await recent.waitForFunction(() => window.isInitialized === true);
    assert.equal(await pressed(recent), 'false');
    await recent.waitForSelector('.recent-card >> text=Riverside Library');
    await recent.close();
    await learn.close();
  });

  it("shows no name before the host's slow answer that switches it on", async () => {
    const recent = await shared.context.newPage();
    // Everything the page ever shows or names, from its first change on: texts, accessible names,
    // tooltips, picture addresses (the cells' data-path, which only selects, is no name shown).
    await recent.addInitScript(() => {
      window.shownNames = [];
      new MutationObserver(() => {
        const html = document.documentElement.outerHTML.replace(/ data-path="[^"]*"/g, '');
        for (const name of ['Riverside Library', 'Harbour Offices', 'homescreen-image']) {
          if (html.includes(name) && !window.shownNames.includes(name)) {
            window.shownNames.push(name);
          }
        }
      }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
    });
    const options = { answers: fixtureAnswers({ isPresentationMode: 1 }), delays: { isPresentationMode: 600 } };
    await recent.addInitScript({ content: fakeHostScript(hostOptionsFor('/recent', options)) });
    await recent.goto(documentUrl('/recent'));
    await recent.waitForSelector('.recent-card');
    await recent.waitForSelector(`${toggle}[aria-pressed="true"]`);
    await recent.locator('.recent-card').first().hover();
    await recent.waitForTimeout(200);
    const text = await recent.locator('#scroll_container__content').innerText();
    assert.match(text, /Project \d+/);
    assert.deepEqual(await recent.evaluate(() => window.shownNames), []);
    await recent.close();
  });

  it("is switched on by the host's setting", async () => {
    const home = await openWithHost(shared.context, '/home', { answers: fixtureAnswers({ isPresentationMode: 1 }) });
    await home.waitForSelector(`${toggle}[aria-pressed="true"]`);
    await home.close();
  });
});
