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
