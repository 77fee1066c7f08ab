import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers } from '../src/testing/fixtures.js';
import { openWithHost } from './support/browser.js';
import { sharedFixtures } from './support/browserAndServer.js';

async function panelLeft(page) {
  // Wait for the 0.3 s transition to end before measuring.
  await page.waitForTimeout(450);
  return page.evaluate(() => document.getElementById('sidebar').getBoundingClientRect().left);
}

describe('side panel', () => {
  const shared = sharedFixtures();

  it('starts closed outside the viewport and opens and closes with its buttons', async () => {
    const page = await openWithHost(shared.context, '/learn', { answers: fixtureAnswers() });
    await page.waitForSelector('#sidebar-open');
    const width = page.viewportSize().width;
    assert.ok((await panelLeft(page)) >= width, 'closed panel is out of view');

    await page.click('#sidebar-open');
    const openLeft = await panelLeft(page);
    assert.ok(openLeft < width && openLeft <= width - 400, `open panel is in view (left ${openLeft})`);

    await page.click('#sidebar-close');
    assert.ok((await panelLeft(page)) >= width, 'closed again');
    // The panel waiting beside the page must not widen the document.
    const overflow = await page.evaluate(() => ({
      scroll: document.documentElement.scrollWidth,
      client: document.documentElement.clientWidth,
    }));
    assert.ok(overflow.scroll <= overflow.client, `no sideways scrolling (${overflow.scroll} > ${overflow.client})`);
    await page.close();
  });

  it('is absent with its open button when the host answers 0', async () => {
    const page = await openWithHost(shared.context, '/home', {
      answers: fixtureAnswers({ isSidePanelVisible: 0 }),
    });
    await page.waitForSelector('#home-page');
    await page.waitForTimeout(50);
    assert.equal(await page.locator('#sidebar, #sidebar-open').count(), 0);
    await page.close();
  });

  it('comes back when the page switches from News to Home', async () => {
    const page = await openWithHost(shared.context, '/news', { answers: fixtureAnswers() });
    await page.waitForSelector('#news-page');
    await page.waitForTimeout(50);
    assert.equal(await page.locator('#sidebar-open').count(), 0);
    await page.evaluate(() => {
      window.location.hash = '#/home';
    });
    await page.waitForSelector('#sidebar-open');
    await page.close();
  });
});
