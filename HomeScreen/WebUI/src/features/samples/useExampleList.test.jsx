import { act, renderHook } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeHost } from '../../testing/fakeHost.js';
import { mergeExamples } from './mergeExamples.js';

// The content server's answers, one controllable promise per request.
const serverRequests = [];
vi.mock('../../content/useContentQuery.js', async () => {
  const { useCallback, useMemo, useState } = await import('react');
  return {
    useContentQuery: (path) => {
      const [count, setCount] = useState(0);
      const promise = useMemo(() => {
        let settle;
        const made = new Promise((resolve, reject) => {
          settle = { resolve, reject };
        });
        serverRequests.push({ path, ...settle });
        return made;
        // count only triggers a new request
        // eslint-disable-next-line react-hooks/exhaustive-deps
      }, [path, count]);
      return [promise, useCallback(() => setCount((c) => c + 1), [])];
    },
  };
});

const { useExampleList } = await import('./useExampleList.js');

const host = [
  { title: 'Family House', path: '/samples/Family House.pln', image: '', size: '300' },
  { title: 'Harbour Tower', path: '', image: 'data:image/png;base64,AA==', size: '10' },
];
const server = [
  { _id: 1, title: 'Harbour Tower', size: 99 },
  { _id: 2, title: 'Office Tower', size: 5 },
  { _id: 3, title: 'Mountain Hut', size: 7 },
];

describe('mergeExamples', () => {
  it.each([
    [
      'host samples first, then the server records without a host title',
      host,
      server,
      ['Family House', 'Harbour Tower', 'Office Tower', 'Mountain Hut'],
    ],
    ['the host list alone without server records', host, undefined, ['Family House', 'Harbour Tower']],
    ['the server list alone without host samples', [], server, ['Harbour Tower', 'Office Tower', 'Mountain Hut']],
    ['records without a title are left out', [null, { path: '/x' }], [{ title: 7 }, 'x', { title: 'A' }], ['A']],
  ])('%s', (_label, hostList, serverList, titles) => {
    expect(mergeExamples(hostList, serverList).map((example) => example.title)).toEqual(titles);
  });

  it.each([
    ['the server record is newer than the file', '2026-02-01T00:00:00Z', Date.UTC(2026, 0, 1), true],
    ['the older field name', undefined, Date.UTC(2026, 0, 1), true, '2026-02-01T00:00:00Z'],
    ['the file is newer', '2025-12-01T00:00:00Z', Date.UTC(2026, 0, 1), false],
    ['the same time', '2026-01-01T00:00:00Z', Date.UTC(2026, 0, 1), false],
    ['the host gives no file time', '2026-02-01T00:00:00Z', undefined, false],
    ['the server gives no time', undefined, Date.UTC(2026, 0, 1), false],
    ['the server time is not a date', 'soon', Date.UTC(2026, 0, 1), false],
  ])('offers an update of a downloaded sample when %s', (_label, updatedAt, modified, offered, updated_at) => {
    const record = { title: 'Harbour Tower', updatedAt, updated_at, SampleFile: [] };
    const [merged] = mergeExamples([{ ...host[1], modified }], [record]);
    expect(merged.title).toBe('Harbour Tower');
    expect(merged.update).toBe(offered ? record : undefined);
  });

  it('keeps the host copy of a sample that both list', () => {
    const merged = mergeExamples(host, server);
    expect(merged.filter((example) => example.title === 'Harbour Tower')).toEqual([host[1]]);
  });
});

describe('useExampleList', () => {
  beforeEach(() => {
    serverRequests.length = 0;
  });

  it('shows the host list while the server is pending or failed, merges on success, reloads both', async () => {
    const fake = installFakeHost(window, { answers: { getExampleProjects: host } });
    const { result } = renderHook(() => useExampleList());
    await act(async () => {});
    expect(result.current.examples.map((e) => e.title)).toEqual(['Family House', 'Harbour Tower']);
    expect(result.current.examples[0].size).toBe(300);

    await act(async () => serverRequests[0].reject(new Error('offline')));
    expect(result.current.examples).toHaveLength(2);

    await act(async () => result.current.reload());
    expect(serverRequests).toHaveLength(2);
    expect(fake.callsOf('getExampleProjects')).toHaveLength(2);
    await act(async () => serverRequests[1].resolve(server));
    expect(result.current.examples.map((e) => e.title)).toEqual([
      'Family House',
      'Harbour Tower',
      'Office Tower',
      'Mountain Hut',
    ]);
  });
});
