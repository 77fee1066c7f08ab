import { act, renderHook } from '@testing-library/react';
import axios from 'axios';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost } from '../testing/fakeHost.js';
import { fixtureAnswers } from '../testing/fixtures.js';
import { initContentDb } from './contentDb.js';
import { useContentQuery } from './useContentQuery.js';

describe('useContentQuery', () => {
  beforeAll(() => {
    initContentDb();
  });
  beforeEach(() => {
    installFakeHost(window, { answers: fixtureAnswers({ getCMSHostUrl: 'https://cms.example' }) });
  });

  it('keeps its promise across renders and makes a new request on reload or a new path', async () => {
    const get = vi.spyOn(axios, 'get').mockImplementation(async (url) => ({ status: 200, data: [{ id: 1, title: url }] }));
    const { result, rerender } = renderHook(({ filter }) => useContentQuery('online-courses', { filter }), {
      initialProps: { filter: { skill: 'beginner', topics: 'modelling' } },
    });
    const first = result.current[0];
    rerender({ filter: { skill: 'beginner', topics: 'modelling' } });
    expect(result.current[0]).toBe(first);
    expect((await first).map((course) => course.title)).toEqual([expect.stringContaining('/pq27/full/int/online-courses/%7B%22skill%22:%22beginner%22')]);

    act(() => result.current[1]());
    const reloaded = result.current[0];
    expect(reloaded).not.toBe(first);
    await reloaded;

    rerender({ filter: { skill: 'expert', topics: 'modelling' } });
    expect((await result.current[0]).map((course) => course.title)).toEqual([expect.stringContaining('%22expert%22')]);
    expect(get).toHaveBeenCalledTimes(3);
  });

  it('treats an answer that is not JSON or not status 200 as a failure', async () => {
    vi.spyOn(axios, 'get').mockResolvedValue({ status: 204, statusText: 'No Content', data: '' });
    const { result } = renderHook(() => useContentQuery('news-never-cached'));
    await expect(result.current[0]).rejects.toThrow('No Content');
  });
});
