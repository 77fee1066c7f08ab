import { describe, expect, it } from 'vitest';
import { getSampleFileSize, getSampleFileUrl } from './sampleFile.js';
import { buildQueryPath, cacheKeyOf } from './queryPath.js';

const bridgeAt = (server) => ({ getStrapiUri: async () => server });

describe('getSampleFileUrl and getSampleFileSize', () => {
  it.each([
    ['no file record', [], undefined, 7],
    ['no file array', undefined, undefined, 7],
    [
      'a download address',
      [{ download_url: 'https://files.example/a.zip', size: 100 }],
      'https://files.example/a.zip',
      100,
    ],
    [
      'an empty download address (still the first form)',
      [{ download_url: '', uploaded_file: { url: '/x', size: 1 } }],
      '',
      undefined,
    ],
    [
      'an absolute upload',
      [{ uploaded_file: { url: 'https://cdn.example/b.zip', size: 200 } }],
      'https://cdn.example/b.zip',
      200,
    ],
    [
      'a relative upload',
      [{ uploaded_file: { url: '/uploads/c.zip', size: 300 } }],
      'https://cms.example/uploads/c.zip',
      300,
    ],
    [
      'only the first record counts',
      [
        { download_url: 'https://1', size: 1 },
        { download_url: 'https://2', size: 2 },
      ],
      'https://1',
      1,
    ],
    ['a record of neither form', [{ name: 'x' }], undefined, 7],
  ])('with %s', async (_label, files, url, size) => {
    expect(await getSampleFileUrl(files, bridgeAt('https://cms.example'))).toBe(url);
    expect(getSampleFileSize(files, 7)).toBe(size);
  });

  it.each(['https://cms.example', 'https://cms.example/', 'https://cms.example//'])(
    'joins a relative upload to %s with one slash',
    async (server) => {
      const url = await getSampleFileUrl([{ uploaded_file: { url: '/uploads/c.zip' } }], bridgeAt(server));
      expect(url).toBe('https://cms.example/uploads/c.zip');
      expect(url.match(/\/\//g)).toHaveLength(1);
    },
  );
});

describe('query paths', () => {
  it.each([
    ['news', undefined, 'news', 'news'],
    ['news/sidebar', undefined, 'news/sidebar', 'news%2Fsidebar'],
    [
      'online-courses',
      { skill: 'beginner', topics: 'modelling' },
      'online-courses/%7B%22skill%22:%22beginner%22,%22topics%22:%22modelling%22%7D',
      'online-courses%2F%257B%2522skill%2522%3A%2522beginner%2522%2C%2522topics%2522%3A%2522modelling%2522%257D',
    ],
  ])('%s with %j', (collection, filter, path, key) => {
    expect(buildQueryPath(collection, filter)).toBe(path);
    expect(cacheKeyOf(path)).toBe(key);
  });

  it('keeps filters apart in the cache', () => {
    const beginner = cacheKeyOf(buildQueryPath('online-courses', { skill: 'beginner', topics: 'modelling' }));
    const expert = cacheKeyOf(buildQueryPath('online-courses', { skill: 'expert', topics: 'modelling' }));
    expect(beginner).not.toBe(expert);
  });
});
