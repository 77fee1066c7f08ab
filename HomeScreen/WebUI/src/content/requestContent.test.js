import { renderHook } from '@testing-library/react';
import { afterAll, afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { contentStore, initContentDb } from './contentDb.js';
import { standbyStore, useContentCache, withStandby } from './contentCache.js';
import { offlineMessage, requestContent } from './requestContent.js';
import { waitForBaseAddress } from './serverAddress.js';
import { startContentServer } from '../testing/contentServer.js';

const versionInfo = { pqversion: 'pq27', krprodtype: 'full', krlanguage: 'int' };
const bridge = { getPlanoraVersionInfo: async () => versionInfo, getStrapiUri: async () => 'https://cms.example' };

// A news item as the server sends it.
const news = (title) => ({
  id: 1,
  title,
  description: '',
  image: '',
  link: `https://news.example/${title}`,
  isNew: false,
});

function cacheStore() {
  return renderHook(() => useContentCache()).result.current;
}

function rawStore() {
  return contentStore;
}

// Waits for the background cache write of a query.
async function cachedRecord(id) {
  await vi.waitFor(async () => expect(await rawStore().getByID(id)).toBeTruthy());
  return rawStore().getByID(id);
}

function request(queryPath, cache, { online = true, get, now = () => 1700000000000, onAnswer, useCache } = {}) {
  return requestContent(queryPath, cache, {
    bridge,
    get,
    online: () => online,
    baseAddress: async () => 'https://cms.example/api/homescreen',
    now,
    onAnswer,
    useCache,
  });
}

describe('requestContent', () => {
  beforeAll(() => {
    initContentDb();
  });
  afterEach(async () => {
    await rawStore().clear();
  });

  it('asks the server with the product identity and caches the answer', async () => {
    const get = vi.fn(async () => [news('News')]);
    const answer = await request('news', cacheStore(), { get });
    expect(answer).toEqual([news('News')]);
    expect(get).toHaveBeenCalledWith('https://cms.example/api/homescreen/pq27/full/int/news');
    // The time travels with the record as a field of its own; the other fields keep their shape.
    expect(await cachedRecord('news')).toEqual({
      id: 'news',
      data: [news('News')],
      path: 'news',
      storedAt: 1700000000000,
    });
  });

  it('tells where each answer came from, with the time a cached one was stored', async () => {
    const cache = cacheStore();
    const failing = async () => {
      throw new Error('Request failed with status code 503');
    };
    const sources = [];
    const onAnswer = (source) => sources.push(source);
    await request('news', cache, { get: async () => [news('saved')], now: () => 1234, onAnswer });
    await cachedRecord('news');
    await request('news', cache, { get: failing, onAnswer });
    await request('news', cache, { online: false, onAnswer });
    expect(sources).toEqual([
      { fromCache: false, notModified: false, storedAt: 1234, maxAgeMs: undefined },
      expect.objectContaining({ fromCache: true, storedAt: 1234 }),
      expect.objectContaining({ fromCache: true, storedAt: 1234 }),
    ]);
    // A background refresh never takes the cached answer.
    await expect(request('news', cache, { get: failing, onAnswer, useCache: false })).rejects.toThrow('503');
    await expect(request('news', cache, { online: false, onAnswer, useCache: false })).rejects.toThrow(offlineMessage);
    expect(sources).toHaveLength(3);
  });

  it('reads a record stored without a time (by an older version) as cached content of unknown age', async () => {
    await rawStore().add({ id: 'news', data: [news('old')], path: 'news' });
    const sources = [];
    expect(await request('news', cacheStore(), { online: false, onAnswer: (source) => sources.push(source) })).toEqual([
      news('old'),
    ]);
    expect(sources).toEqual([expect.objectContaining({ fromCache: true, storedAt: undefined })]);
  });

  it('sends the filter in the address and caches under the filtered path', async () => {
    const get = vi.fn(async () => [{ id: 11, title: 'Course' }]);
    const path = 'online-courses/%7B%22skill%22:%22expert%22,%22topics%22:%22modelling%22%7D';
    await request(path, cacheStore(), { get });
    expect(get.mock.calls[0][0]).toBe(`https://cms.example/api/homescreen/pq27/full/int/${path}`);
    expect((await cachedRecord(encodeURIComponent(path))).path).toBe(path);
  });

  it('asked twice online sends two requests and keeps one record with the last answer', async () => {
    const cache = cacheStore();
    const get = vi
      .fn()
      .mockResolvedValueOnce([news('first')])
      .mockResolvedValueOnce([news('second')]);
    await request('news', cache, { get });
    await cachedRecord('news');
    await request('news', cache, { get });
    expect(get).toHaveBeenCalledTimes(2);
    await vi.waitFor(async () => expect((await rawStore().getByID('news')).data).toEqual([news('second')]));
    expect(await rawStore().getAll()).toHaveLength(1);
  });

  it('answers from the cache offline, without a request', async () => {
    const cache = cacheStore();
    await request('news', cache, { get: async () => [news('cached news')] });
    await cachedRecord('news');
    const get = vi.fn();
    expect(await request('news', cache, { online: false, get })).toEqual([news('cached news')]);
    expect(get).not.toHaveBeenCalled();
  });

  it('rejects offline without a cached answer', async () => {
    await expect(request('news', cacheStore(), { online: false })).rejects.toThrow(offlineMessage);
  });

  it('falls back to the cache when the request fails, else rejects with its error', async () => {
    const cache = cacheStore();
    const failing = async () => {
      throw new Error('Request failed with status code 500');
    };
    await expect(request('news', cache, { get: failing })).rejects.toThrow('status code 500');
    await request('news', cache, { get: async () => [news('saved')] });
    await cachedRecord('news');
    expect(await request('news', cache, { get: failing })).toEqual([news('saved')]);
  });

  it('works online and fails offline with the stand-by store', async () => {
    expect(await request('news', standbyStore, { get: async () => [news('live')] })).toEqual([news('live')]);
    await expect(request('news', standbyStore, { online: false })).rejects.toThrow(offlineMessage);
  });

  it('uses the stand-by store when the browser has no IndexedDB', () => {
    vi.stubGlobal('indexedDB', undefined);
    try {
      expect(cacheStore()).toBe(standbyStore);
    } finally {
      vi.unstubAllGlobals();
    }
  });

  it('falls back to the stand-by store when the store fails', async () => {
    const broken = {
      add: () => Promise.reject(new Error('x')),
      getByID: () => {
        throw new Error('y');
      },
      update: () => Promise.reject(new Error('z')),
    };
    const guarded = withStandby(broken);
    expect(await guarded.getByID('news')).toBeUndefined();
    expect(await guarded.add({ id: 'news' })).toBe(0);
    await expect(request('news', guarded, { online: false })).rejects.toThrow(offlineMessage);
  });
});

describe('waitForBaseAddress', () => {
  it('asks again every 100 ms until the host names a server', async () => {
    vi.useFakeTimers();
    try {
      const answers = ['', '', 'https://cms.example'];
      const polled = { getStrapiUri: vi.fn(async () => answers.shift()) };
      const base = waitForBaseAddress(polled);
      await vi.advanceTimersByTimeAsync(250);
      await expect(base).resolves.toBe('https://cms.example/api/homescreen');
      expect(polled.getStrapiUri).toHaveBeenCalledTimes(3);
    } finally {
      vi.useRealTimers();
    }
  });
});

describe('requestContent over HTTP', () => {
  let server;
  let address;
  beforeAll(async () => {
    initContentDb();
    server = await startContentServer();
    server.answerWith((req, res) => {
      if (req.url.endsWith('/broken')) {
        res.end('<html>proxy error</html>');
      } else if (req.url.endsWith('/missing')) {
        res.statusCode = 404;
        res.end('{}');
      } else {
        res.setHeader('Content-Type', 'application/json');
        res.end('[{"id":1,"title":"News","link":"https://news.example/1"}]');
      }
    });
    address = `${server.url}/api/homescreen`;
  });
  afterAll(() => server.close());

  const fetchFrom = (path, cache) =>
    requestContent(path, cache, {
      bridge,
      online: () => true,
      baseAddress: async () => address,
    });

  it.each([
    ['broken', /JSON|Unexpected token/],
    ['missing', 'Not Found'],
  ])('rejects a %s answer, or gives the cached one', async (path, message) => {
    const cache = cacheStore();
    await expect(fetchFrom(path, cache)).rejects.toThrow(message);
    await rawStore().add({ id: path, data: ['cached'], path });
    expect(await fetchFrom(path, cache)).toEqual(['cached']);
  });

  it('parses a JSON answer', async () => {
    expect(await fetchFrom('news', cacheStore())).toEqual(
      [news('News')].map((item) => ({ ...item, link: 'https://news.example/1' })),
    );
  });
});

describe('validators and max-age over HTTP', () => {
  let server;
  let address;
  const seen = [];
  const lastModified = 'Wed, 30 Dec 2026 10:00:00 GMT';
  beforeAll(async () => {
    initContentDb();
    server = await startContentServer();
    server.answerWith((req, res) => {
      seen.push({ url: req.url, inm: req.headers['if-none-match'], ims: req.headers['if-modified-since'] });
      if (req.url.endsWith('/busy')) {
        res.statusCode = 503;
        res.setHeader('Retry-After', '120');
        res.end('{}');
        return;
      }
      if (req.url.endsWith('/limited')) {
        res.statusCode = 429;
        res.setHeader('Retry-After', new Date(Date.now() + 90 * 1000).toUTCString());
        res.end('{}');
        return;
      }
      res.setHeader('ETag', '"n1"');
      res.setHeader('Last-Modified', lastModified);
      res.setHeader('Cache-Control', req.url.endsWith('/lasting') ? 'max-age=600' : 'max-age=0');
      if (req.headers['if-none-match'] === '"n1"') {
        res.statusCode = 304;
        res.end();
        return;
      }
      res.setHeader('Content-Type', 'application/json');
      res.end(JSON.stringify([news('Served')]));
    });
    address = `${server.url}/api/homescreen`;
  });
  afterAll(() => server.close());
  afterEach(async () => {
    seen.length = 0;
    await contentStore.clear();
  });

  const ask = (path, options = {}) =>
    requestContent(path, cacheStore(), {
      bridge,
      online: () => true,
      baseAddress: async () => address,
      ...options,
    });

  it('stores the validator with the answer, asks conditionally, and a 304 renews the stored time', async () => {
    await ask('news', { now: () => 1000 });
    const record = await cachedRecord('news');
    // The record's own fields keep their meaning; the validator and max-age come beside them.
    expect(record).toEqual({
      id: 'news',
      data: [news('Served')],
      path: 'news',
      storedAt: 1000,
      etag: '"n1"',
      lastModified,
      maxAgeMs: 0,
    });
    const sources = [];
    expect(await ask('news', { now: () => 5000, onAnswer: (source) => sources.push(source) })).toEqual([
      news('Served'),
    ]);
    expect(seen[1]).toMatchObject({ inm: '"n1"', ims: lastModified });
    expect(sources).toEqual([{ fromCache: false, notModified: true, storedAt: 5000, maxAgeMs: 0 }]);
    await vi.waitFor(async () => expect((await rawStore().getByID('news')).storedAt).toBe(5000));
    expect((await rawStore().getByID('news')).data).toEqual([news('Served')]);
    // A background refresh answered 304 gives the stored answer too.
    expect(await ask('news', { useCache: false })).toEqual([news('Served')]);
  });

  it('reads a record of an older version, and asks unconditionally for it', async () => {
    await rawStore().update({ id: 'older', data: [news('Old')], path: 'older', storedAt: 1 });
    expect(await ask('older', { online: () => false })).toEqual([news('Old')]);
    expect(await ask('older')).toEqual([news('Served')]);
    expect(seen).toEqual([expect.objectContaining({ inm: undefined, ims: undefined })]);
  });

  it('sends nothing while the stored answer is within its max-age, unless the user asks', async () => {
    await ask('lasting', { now: () => 1000 });
    await cachedRecord('lasting');
    const sources = [];
    const onAnswer = (source) => sources.push(source);
    expect(await ask('lasting', { now: () => 1000 + 599 * 1000, onAnswer })).toEqual([news('Served')]);
    expect(seen).toHaveLength(1);
    expect(sources).toEqual([
      { fromCache: false, notModified: false, fromStore: true, storedAt: 1000, maxAgeMs: 600000 },
    ]);
    // A scheduled refresh does not send either while another page keeps the answer fresh.
    expect(await ask('lasting', { now: () => 1000 + 599 * 1000, useCache: false })).toEqual([news('Served')]);
    expect(seen).toHaveLength(1);
    await ask('lasting', { now: () => 1000 + 599 * 1000, force: true });
    expect(seen).toHaveLength(2);
    await ask('lasting', { now: () => 1000 + 601 * 1000 });
    expect(seen).toHaveLength(3);
  });

  it('waits while another page of the window backs off on the query, unless the user asks', async () => {
    await rawStore().update({ id: 'news', data: [news('Saved')], path: 'news', storedAt: 1, retryAt: 60000 });
    const sources = [];
    expect(await ask('news', { now: () => 20000, onAnswer: (source) => sources.push(source) })).toEqual([
      news('Saved'),
    ]);
    expect(sources).toEqual([expect.objectContaining({ fromCache: true, retryAfterMs: 40000 })]);
    await expect(ask('news', { now: () => 20000, useCache: false })).rejects.toMatchObject({ retryAfterMs: 40000 });
    expect(seen).toHaveLength(0);
    expect(await ask('news', { now: () => 20000, force: true })).toEqual([news('Served')]);
    expect(await ask('other', { now: () => 60000 })).toEqual([news('Served')]);
    expect(seen).toHaveLength(2);
  });

  it.each([
    ['busy', 120 * 1000, 120 * 1000],
    ['limited', 85 * 1000, 90 * 1000],
  ])('a %s server tells how long to wait, also with the cached answer', async (path, least, most) => {
    const error = await ask(path).catch((failure) => failure);
    expect(error.retryAfterMs).toBeGreaterThanOrEqual(least);
    expect(error.retryAfterMs).toBeLessThanOrEqual(most);
    await rawStore().add({ id: path, data: [news('Saved')], path });
    const sources = [];
    expect(await ask(path, { onAnswer: (source) => sources.push(source) })).toEqual([news('Saved')]);
    expect(sources[0].fromCache).toBe(true);
    expect(sources[0].retryAfterMs).toBeGreaterThanOrEqual(least);
  });
});
