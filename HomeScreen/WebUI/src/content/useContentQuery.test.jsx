import { act, fireEvent, render, renderHook, screen } from '@testing-library/react';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost } from '../testing/fakeHost.js';
import { fixtureAnswers } from '../testing/fixtures.js';
import { contentStore, initContentDb } from './contentDb.js';
import { FreshnessBanner } from './FreshnessBanner.jsx';
import { PromiseView } from '../components/PromiseView.jsx';
import { hostBridge } from '../bridge/HostBridge.js';
import { ContentFreshnessProvider } from './ContentFreshnessProvider.jsx';
import { useContentQuery } from './useContentQuery.js';

// What fetch resolves with for a JSON answer.
function answer(data, { status = 200, statusText = '', headers = {} } = {}) {
  const body = data === undefined ? '' : JSON.stringify(data);
  return new Response(status === 204 || status === 304 ? null : body, { status, statusText, headers });
}

describe('useContentQuery', () => {
  beforeAll(() => {
    initContentDb();
  });
  beforeEach(() => {
    installFakeHost(window, { answers: fixtureAnswers({ getCMSHostUrl: 'https://cms.example' }) });
  });

  it('keeps its promise across renders and makes a new request on reload or a new path', async () => {
    const get = vi.spyOn(globalThis, 'fetch').mockImplementation(async (url) => answer([{ id: 1, title: url }]));
    const { result, rerender } = renderHook(({ filter }) => useContentQuery('online-courses', { filter }), {
      initialProps: { filter: { skill: 'beginner', topics: 'modelling' } },
    });
    const first = result.current[0];
    rerender({ filter: { skill: 'beginner', topics: 'modelling' } });
    expect(result.current[0]).toBe(first);
    expect((await first).map((course) => course.title)).toEqual([
      expect.stringContaining('/pq27/full/int/online-courses/%7B%22skill%22:%22beginner%22'),
    ]);

    act(() => result.current[1]());
    const reloaded = result.current[0];
    expect(reloaded).not.toBe(first);
    await reloaded;

    rerender({ filter: { skill: 'expert', topics: 'modelling' } });
    expect((await result.current[0]).map((course) => course.title)).toEqual([expect.stringContaining('%22expert%22')]);
    expect(get).toHaveBeenCalledTimes(3);
  });

  it('treats an answer that is not JSON or not status 200 as a failure', async () => {
    vi.spyOn(globalThis, 'fetch').mockImplementation(async () =>
      answer(undefined, { status: 204, statusText: 'No Content' }),
    );
    const { result } = renderHook(() => useContentQuery('news-never-cached'));
    await expect(result.current[0]).rejects.toThrow('No Content');
  });
});

const banner = () => document.getElementById('content-freshness');

function NewsTitles() {
  const [news] = useContentQuery('news-freshness');
  return (
    <PromiseView
      promise={news}
      onLoad={(items) => (
        <ul>
          {items.map((item) => (
            <li key={item.id}>{item.title}</li>
          ))}
        </ul>
      )}
    />
  );
}

const newsItem = (id, title) => ({
  id,
  title,
  description: '',
  image: '',
  link: `https://news.example/${id}`,
  isNew: false,
});

describe('cached content on a page', () => {
  beforeAll(async () => {
    initContentDb();
    await hostBridge.getLocalization();
  });
  beforeEach(async () => {
    installFakeHost(window, { answers: fixtureAnswers({ getCMSHostUrl: 'https://cms.example' }) });
    await hostBridge.getLocalization();
    const store = contentStore;
    await store.clear();
    await store.update({
      id: 'news-freshness',
      data: [newsItem(1, 'Saved news')],
      path: 'news-freshness',
      storedAt: Date.now() - 3 * 60 * 1000,
    });
  });

  const renderPage = () =>
    render(
      <ContentFreshnessProvider>
        <FreshnessBanner />
        <NewsTitles />
      </ContentFreshnessProvider>,
    );

  it('says how old the cached answer is, and retry shows the fresh one once the server answers', async () => {
    const get = vi
      .spyOn(globalThis, 'fetch')
      .mockImplementation(async () => answer({}, { status: 500, statusText: 'Internal Server Error' }));
    renderPage();
    expect(await screen.findByText('Saved news')).toBeTruthy();
    expect(
      (
        await vi.waitFor(() => {
          expect(banner()).toBeTruthy();
          return banner();
        })
      ).textContent,
    ).toContain('Showing content from 3 minutes ago');

    // Still failing: the banner and the cached content stay, with no loading view in between.
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }));
    await vi.waitFor(() => expect(get).toHaveBeenCalledTimes(2));
    await vi.waitFor(() =>
      expect(screen.getByRole('button', { name: 'Try again' }).getAttribute('aria-busy')).toBe('false'),
    );
    expect(screen.getByText('Saved news')).toBeTruthy();
    expect(banner()).toBeTruthy();

    get.mockImplementation(async () => answer([newsItem(2, 'Fresh news')]));
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(await screen.findByText('Fresh news')).toBeTruthy();
    expect(screen.queryByText('Saved news')).toBeNull();
    await vi.waitFor(() => expect(banner()).toBeNull());
    // The refresh keeps the fresh answer, with its own time, for the next time offline.
    const store = contentStore;
    await vi.waitFor(async () => expect((await store.getByID('news-freshness')).data[0].title).toBe('Fresh news'));
    expect((await store.getByID('news-freshness')).storedAt).toBeGreaterThan(Date.now() - 60000);
  });

  it('refreshes at once when the browser comes back online, and by itself after a back-off', async () => {
    // Waits of a few milliseconds: the back-off's random share is taken small.
    vi.spyOn(Math, 'random').mockReturnValue(0.0005);
    const get = vi.spyOn(globalThis, 'fetch').mockRejectedValue(new TypeError('Failed to fetch'));
    renderPage();
    expect(await screen.findByText('Saved news')).toBeTruthy();
    await vi.waitFor(() => expect(banner()).toBeTruthy());
    const failedSoFar = get.mock.calls.length;
    act(() => {
      window.dispatchEvent(new Event('online'));
    });
    await vi.waitFor(() => expect(get.mock.calls.length).toBeGreaterThan(failedSoFar));
    expect(banner()).toBeTruthy();

    get.mockImplementation(async () => answer([newsItem(2, 'Fresh news')]));
    expect(await screen.findByText('Fresh news')).toBeTruthy();
    await vi.waitFor(() => expect(banner()).toBeNull());
    // Without a max-age from the server, a fresh answer is not asked for again by itself.
    const calls = get.mock.calls.length;
    await new Promise((resolve) => setTimeout(resolve, 200));
    expect(get.mock.calls.length).toBe(calls);
  });
});

// Fake timers stop at the page's own timers; the database and the fake host answer on real turns
// of the event loop, which this lets pass.
async function advance(ms) {
  await act(() => vi.advanceTimersByTimeAsync(ms));
  for (let turn = 0; turn < 30; turn += 1) {
    await act(() => new Promise((resolve) => setImmediate(resolve)));
  }
}

describe('a server with validators and a max-age', () => {
  beforeAll(() => {
    initContentDb();
  });
  beforeEach(async () => {
    installFakeHost(window, { answers: fixtureAnswers({ getCMSHostUrl: 'https://cms.example' }) });
    await contentStore.clear();
  });

  it('asks again only after max-age, conditionally, and a 304 leaves the answer as it is', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] });
    try {
      const headers = { ETag: '"v1"', 'Last-Modified': 'Wed, 30 Dec 2026 10:00:00 GMT', 'Cache-Control': 'max-age=60' };
      const get = vi
        .spyOn(globalThis, 'fetch')
        .mockImplementation(async (url, init) =>
          init.headers['If-None-Match'] === '"v1"'
            ? answer(undefined, { status: 304, headers })
            : answer([newsItem(1, 'News')], { headers }),
        );
      const { result } = renderHook(() => useContentQuery('news-validated'));
      const first = result.current[0];
      await advance(10);
      expect((await first).map((item) => item.title)).toEqual(['News']);
      expect(get).toHaveBeenCalledTimes(1);
      expect(get.mock.calls[0][1].headers['If-None-Match']).toBeUndefined();

      await advance(59 * 1000);
      expect(get).toHaveBeenCalledTimes(1);
      await advance(2 * 1000);
      expect(get).toHaveBeenCalledTimes(2);
      expect(get.mock.calls[1][1].headers).toMatchObject({
        'If-None-Match': '"v1"',
        'If-Modified-Since': 'Wed, 30 Dec 2026 10:00:00 GMT',
      });
      await advance(10);
      // The 304 keeps the promise the page shows and renews the stored time.
      expect(result.current[0]).toBe(first);
      const record = await contentStore.getByID('news-validated');
      expect(record).toMatchObject({ etag: '"v1"', maxAgeMs: 60000, data: [newsItem(1, 'News')] });
      expect(record.storedAt).toBe(Date.now() - 10);
      // And the next one waits a whole max-age from the renewal.
      await advance(59 * 1000);
      expect(get).toHaveBeenCalledTimes(2);
      await advance(2 * 1000);
      expect(get).toHaveBeenCalledTimes(3);
    } finally {
      vi.useRealTimers();
    }
  });

  it('when max-age passes offline, asks as soon as the browser is back online', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] });
    const onLine = vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(true);
    try {
      const get = vi
        .spyOn(globalThis, 'fetch')
        .mockImplementation(async () => answer([newsItem(1, 'News')], { headers: { 'Cache-Control': 'max-age=60' } }));
      renderHook(() => useContentQuery('news-offline-expiry'));
      await advance(10);
      expect(get).toHaveBeenCalledTimes(1);
      onLine.mockReturnValue(false);
      await advance(61 * 1000);
      expect(get).toHaveBeenCalledTimes(1);
      onLine.mockReturnValue(true);
      await act(async () => {
        window.dispatchEvent(new Event('online'));
      });
      await advance(10);
      expect(get).toHaveBeenCalledTimes(2);
    } finally {
      vi.useRealTimers();
    }
  });

  it('waits out Retry-After before it asks again', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'Date'] });
    try {
      await contentStore.update({ id: 'news-busy', data: [newsItem(1, 'Saved')], path: 'news-busy', storedAt: 1 });
      vi.spyOn(Math, 'random').mockReturnValue(0);
      const get = vi
        .spyOn(globalThis, 'fetch')
        .mockImplementation(async () => answer({}, { status: 503, headers: { 'Retry-After': '120' } }));
      const { result } = renderHook(() => useContentQuery('news-busy'));
      await advance(10);
      expect((await result.current[0]).map((item) => item.title)).toEqual(['Saved']);
      expect(get).toHaveBeenCalledTimes(1);
      await advance(119 * 1000);
      expect(get).toHaveBeenCalledTimes(1);
      await advance(1000);
      expect(get).toHaveBeenCalledTimes(2);
    } finally {
      vi.useRealTimers();
    }
  });
});
