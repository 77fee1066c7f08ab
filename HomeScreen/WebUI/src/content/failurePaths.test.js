import { renderHook } from '@testing-library/react';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { HostBridge } from '../bridge/HostBridge.js';
import { startContentServer } from '../testing/contentServer.js';
import { installFakeHost } from '../testing/fakeHost.js';
import { contentDbAvailable, initContentDb, probeContentDb } from './contentDb.js';
import { useContentCache, withStandby } from './contentCache.js';
import { httpGetJson, offlineMessage, requestContent } from './requestContent.js';

const versionInfo = { pqversion: 'pq27', krprodtype: 'full', krlanguage: 'int' };
const newsItem = {
  id: 1,
  title: 'Cached news',
  description: '',
  image: '',
  link: 'https://news.example/1',
  isNew: false,
};
const hanging = () => new Promise(() => {});

function openDb(name, version) {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(name, version);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

// A cache holding `data` for "news", and the bridge whose address the test controls.
function setting({ cachedData, address = async () => 'https://cms.example' } = {}) {
  const cache = {
    getByID: async (id) =>
      cachedData !== undefined && id === 'news' ? { id, data: cachedData, path: 'news' } : undefined,
    add: async () => 0,
    update: async () => undefined,
  };
  const bridge = { getPlanoraVersionInfo: async () => versionInfo, getStrapiUri: address };
  return { cache, bridge };
}

describe('a browser database that cannot be opened', () => {
  it('counts as an empty cache: every operation settles, online queries reach the server', async () => {
    // A newer version on disk makes opening version 3 fail.
    (await openDb('HomeScreenDb', 5)).close();
    expect(initContentDb()).toBe(true);
    expect(await contentDbAvailable()).toBe(false);
    const cache = renderHook(() => useContentCache()).result.current;
    expect(await cache.getByID('news')).toBeUndefined();
    expect(await cache.add({ id: 'news' })).toBe(0);
    const bridge = setting().bridge;
    const get = vi.fn(async () => [newsItem]);
    const base = async () => 'https://cms.example/api/homescreen';
    expect(await requestContent('news', cache, { bridge, get, baseAddress: base, online: () => true })).toEqual([
      newsItem,
    ]);
    await expect(
      requestContent('news', cache, { bridge, get, baseAddress: base, online: () => false }),
    ).rejects.toThrow(offlineMessage);
  });

  it('counts as absent when opening waits too long (another document holds an older version)', async () => {
    await new Promise((resolve) => {
      indexedDB.deleteDatabase('HomeScreenDb').onsuccess = resolve;
    });
    // An open connection that ignores the request to upgrade keeps the open waiting.
    const older = await openDb('HomeScreenDb', 2);
    expect(await probeContentDb(50)).toBe(false);
    older.close();
  });

  it('settles an operation that never does', async () => {
    const store = withStandby({ getByID: hanging, add: hanging, update: hanging }, { timeoutMs: 20 });
    expect(await store.getByID('news')).toBeUndefined();
    expect(await store.add({ id: 'news' })).toBe(0);
  });
});

describe('a content server that never answers', () => {
  let server;
  let base;
  beforeAll(async () => {
    server = await startContentServer();
    server.setStalled(true);
    base = `${server.url}/api/homescreen`;
  });
  afterAll(() => server.close());

  const stalled = (cachedData) => {
    const { cache, bridge } = setting({ cachedData });
    return requestContent('news', cache, {
      bridge,
      online: () => true,
      baseAddress: async () => base,
      get: (url) => httpGetJson(url, { timeoutMs: 100 }),
    });
  };

  it('fails the request after the time-out', async () => {
    await expect(stalled(undefined)).rejects.toThrow('did not answer');
  });

  it('shows the cached answer after the time-out', async () => {
    expect(await stalled([newsItem])).toEqual([newsItem]);
  });
});

describe('a failing getCMSHostUrl', () => {
  const failing = async () => {
    throw new Error('getCMSHostUrl failed');
  };

  it.each([
    ['online', true],
    ['offline', false],
  ])('shows the cached answer at once (%s)', async (_label, online) => {
    const { cache, bridge } = setting({ cachedData: [newsItem], address: failing });
    const get = vi.fn();
    expect(await requestContent('news', cache, { bridge, get, online: () => online })).toEqual([newsItem]);
    expect(get).not.toHaveBeenCalled();
  });

  it('fails offline without a cached answer', async () => {
    const { cache, bridge } = setting({ address: failing });
    await expect(requestContent('news', cache, { bridge, online: () => false })).rejects.toThrow(offlineMessage);
  });

  it('keeps asking online without a cached answer and uses the address once there is one', async () => {
    const answers = [failing, failing, async () => 'https://cms.example'];
    const { cache, bridge } = setting({ address: () => answers.shift()() });
    const get = vi.fn(async () => [newsItem]);
    expect(await requestContent('news', cache, { bridge, get, online: () => true })).toEqual([newsItem]);
    expect(get).toHaveBeenCalledWith('https://cms.example/api/homescreen/pq27/full/int/news');
  });

  it('is not kept by the bridge: the next call asks the host again', async () => {
    const host = installFakeHost(window, { fail: ['getCMSHostUrl'] });
    const bridge = new HostBridge();
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(await bridge.getStrapiUri()).toBe('');
    expect(await bridge.getStrapiUri()).toBe('');
    expect(host.callsOf('getCMSHostUrl')).toHaveLength(2);
  });
});

describe('malformed answers', () => {
  const base = async () => 'https://cms.example/api/homescreen';

  it('are cleaned before they are cached or shown', async () => {
    const { cache, bridge } = setting();
    cache.add = vi.fn(async () => 0);
    const get = async () => [{ title: { x: 1 } }, null, newsItem];
    expect(await requestContent('news', cache, { bridge, get, baseAddress: base, online: () => true })).toEqual([
      newsItem,
    ]);
    await vi.waitFor(() =>
      expect(cache.add).toHaveBeenCalledWith({
        id: 'news',
        data: [newsItem],
        path: 'news',
        storedAt: expect.any(Number),
      }),
    );
  });

  it('fall back to the cached answer when the whole answer is unusable, which is cleaned too', async () => {
    const { cache, bridge } = setting({ cachedData: [null, newsItem] });
    const get = async () => ({ error: 'not a list' });
    expect(await requestContent('news', cache, { bridge, get, baseAddress: base, online: () => true })).toEqual([
      newsItem,
    ]);
  });
});
