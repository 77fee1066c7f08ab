import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers } from '../src/testing/fixtures.js';
import { openWithHost } from './support/browser.js';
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

  it("is switched on by the host's setting", async () => {
    const home = await openWithHost(shared.context, '/home', { answers: fixtureAnswers({ isPresentationMode: 1 }) });
    await home.waitForSelector(`${toggle}[aria-pressed="true"]`);
    await home.close();
  });
});
