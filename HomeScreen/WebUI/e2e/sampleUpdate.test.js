import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { fixtureAnswers, fixtureContent } from '../src/testing/fixtures.js';
import { openWithHost } from './support/browser.js';
import { sharedFixtures } from './support/browserAndServer.js';

// The host's downloaded copies (file times in seconds, as the host sends them) and the server's
// records of the same samples: one changed after its download, one before.
const fileTime = Date.UTC(2026, 0, 10) / 1000;
const hostSamples = [
  {
    title: 'Family House',
    path: '/home/user/Samples/Family House.pln',
    image: '',
    size: '2048',
    modified: String(fileTime),
  },
  {
    title: 'Office Tower',
    path: '/home/user/Samples/Office Tower.pln',
    image: '',
    size: '4096',
    modified: String(fileTime),
  },
];
const serverSamples = [
  {
    _id: 31,
    title: 'Family House',
    size: 3000,
    updatedAt: '2026-02-01T08:00:00.000Z',
    SampleFile: [{ download_url: 'https://files.example/family-house-v2.zip', size: 3000 }],
  },
  {
    _id: 32,
    title: 'Office Tower',
    size: 4096,
    updatedAt: '2026-01-05T08:00:00.000Z',
    SampleFile: [{ download_url: 'https://files.example/office-tower.zip', size: 4096 }],
  },
];

describe('updates of downloaded samples', () => {
  const shared = sharedFixtures({ content: { ...fixtureContent, 'sample-projects': serverSamples } });

  it('a newer server record shows "Update available"; the card stays downloaded until the new file is complete', async () => {
    const page = await openWithHost(shared.context, '/learn', {
      answers: fixtureAnswers({ getCMSHostUrl: shared.server.url, getExampleProjects: hostSamples }),
    });
    const card = (title) => page.locator('#example-project-cards article', { hasText: title });
    const update = card('Family House').getByRole('button', { name: 'Update available' });
    await update.waitFor();
    assert.equal(await card('Office Tower').getByRole('button', { name: 'Update available' }).count(), 0);
    assert.equal(await card('Office Tower').getByRole('button', { name: 'Open' }).count(), 1);

    const push = (type, payload = '') =>
      page.evaluate((message) => window.fakeHost.push(message), { key: 'example@Family House', type, payload });
    await update.click();
    await page.waitForFunction(() => window.fakeHost.callsOf('downloadFile').length === 1);
    const [[url, key]] = await page.evaluate(() => window.fakeHost.callsOf('downloadFile'));
    assert.equal(url, 'https://files.example/family-house-v2.zip');
    assert.equal(key, 'example@Family House');
    assert.deepEqual(await page.evaluate(() => window.fakeHost.callsOf('logSampleProjectDownload')), [
      [31, 'Family House'],
    ]);

    // A failed update leaves the card as before it: the old file is still there, so it opens, and
    // the update is still offered.
    await push('started', '0');
    await push('failed', '0');
    await update.waitFor();
    assert.equal(await card('Family House').getByRole('button', { name: 'Open' }).count(), 1);
    assert.equal(
      await card('Family House')
        .getByRole('button', { name: /Download failed|Try again/ })
        .count(),
      0,
    );
    assert.match(await card('Family House').innerText(), /Downloaded/);
    await update.click();
    await page.waitForFunction(() => window.fakeHost.callsOf('downloadFile').length === 2);
    assert.equal(
      (await page.evaluate(() => window.fakeHost.callsOf('downloadFile')))[1][0],
      'https://files.example/family-house-v2.zip',
    );

    // Complete: the card opens the sample and no longer offers the update.
    await push('started', '0');
    await push('updateProgress', '60');
    assert.equal(await card('Family House').locator('progress').getAttribute('value'), '60');
    await push('success', '100');
    await card('Family House').getByRole('button', { name: 'Open' }).waitFor();
    assert.equal(await update.count(), 0);
    await page.close();
  });
});
