import { act, fireEvent, render, renderHook, screen } from '@testing-library/react';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost } from '../testing/fakeHost.js';
import { fixtureAnswers } from '../testing/fixtures.js';
import { contentStore, initContentDb } from './contentDb.js';
import { FreshnessBanner } from '../components/freshness/FreshnessBanner.jsx';
import { PromiseView } from '../components/PromiseView.jsx';
import { hostBridge } from '../bridge/HostBridge.js';
import { ContentFreshnessProvider } from './ContentFreshnessProvider.jsx';
import { contentRefreshIntervalMs, useContentQuery } from './useContentQuery.js';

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

  it('refreshes by itself when the browser comes back online, and now and then', async () => {
    vi.useFakeTimers({ toFake: ['setInterval', 'clearInterval'] });
    try {
      const get = vi.spyOn(globalThis, 'fetch').mockRejectedValue(new TypeError('Failed to fetch'));
      renderPage();
      expect(await screen.findByText('Saved news')).toBeTruthy();
      await vi.waitFor(() => expect(banner()).toBeTruthy());
      act(() => {
        window.dispatchEvent(new Event('online'));
      });
      await vi.waitFor(() => expect(get).toHaveBeenCalledTimes(2));
      expect(banner()).toBeTruthy();

      get.mockImplementation(async () => answer([newsItem(2, 'Fresh news')]));
      await act(async () => {
        vi.advanceTimersByTime(contentRefreshIntervalMs);
      });
      expect(await screen.findByText('Fresh news')).toBeTruthy();
      await vi.waitFor(() => expect(banner()).toBeNull());
    } finally {
      vi.useRealTimers();
    }
  });
});
