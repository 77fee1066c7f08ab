import { act, renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { HostBridge } from '../../../bridge/HostBridge.js';
import { HostBridgeContext } from '../../../bridge/useHostBridge.js';
import { installFakeHost } from '../../../testing/fakeHost.js';
import { fixtureAnswers } from '../../../testing/fixtures.js';
import { useRecentActionsSource } from './useRecentActionsSource.js';

function renderWith(bridge) {
  return renderHook(() => useRecentActionsSource(0), {
    wrapper: ({ children }) => <HostBridgeContext.Provider value={bridge}>{children}</HostBridgeContext.Provider>,
  });
}

function renderOnFakeHost(hostOptions) {
  installFakeHost(window, { answers: fixtureAnswers(), recentActions: true, ...hostOptions });
  return renderWith(new HostBridge());
}

// A bridge with pins and nothing else; `functions` are the further names the host publishes.
function stubBridge({ functions, batchFails = false }) {
  const batch = functions.includes('setProjectsPinned');
  let pins = [];
  const bridge = {
    recentActionSupport: { enabled: true, pinsInOneCall: batch, restore: false },
    has: (name) => name === 'setProjectsPinned' && batch,
    getPinnedProjects: vi.fn(async () => pins),
    getUnavailableProjects: async () => [],
    setProjectPinned: vi.fn(async (path, pinned) => {
      pins = pinned ? [...pins, path] : pins.filter((item) => item !== path);
    }),
  };
  if (batch) {
    bridge.setProjectsPinned = vi.fn(async (paths, pinned) => {
      if (batchFails) {
        throw new Error('disk full');
      }
      pins = pinned ? [...pins, ...paths] : pins.filter((item) => !paths.includes(item));
    });
  }
  return bridge;
}

const selected = [{ path: '/p/a.pln' }, { path: '/p/b.pln' }, { path: '/p/c.pln' }];

describe('useRecentActionsSource', () => {
  it('shows a pin the host could not store as not pinned again', async () => {
    const { result } = renderOnFakeHost({ fail: ['setProjectPinned', 'setProjectsPinned'] });
    await act(async () => {});
    const project = { path: fixtureAnswers().getRecentProjects[0].path };
    await act(async () => result.current.setPinned([project], true));
    await act(async () => {});
    expect(result.current.isPinned(project)).toBe(false);
  });

  it('keeps a pin the host stored', async () => {
    const { result } = renderOnFakeHost({});
    await act(async () => {});
    const project = { path: fixtureAnswers().getRecentProjects[0].path };
    await act(async () => result.current.setPinned([project], true));
    await act(async () => {});
    expect(result.current.isPinned(project)).toBe(true);
  });

  it.each([
    ['the host has the batch form', { functions: ['setProjectsPinned'] }, 1, 0],
    ['the host lacks it', { functions: [] }, 0, 3],
  ])('pins a selection of three when %s', async (_, options, batchCalls, singleCalls) => {
    const bridge = stubBridge(options);
    const { result } = renderWith(bridge);
    await act(async () => {});
    await act(async () => result.current.setPinned(selected, true));
    expect(bridge.setProjectsPinned?.mock.calls.length ?? 0).toBe(batchCalls);
    expect(bridge.setProjectPinned).toHaveBeenCalledTimes(singleCalls);
    if (batchCalls) {
      expect(bridge.setProjectsPinned).toHaveBeenCalledWith(
        selected.map((project) => project.path),
        true,
      );
    }
    expect(selected.every((project) => result.current.isPinned(project))).toBe(true);
  });

  it('unpins a selection in one call and asks for nothing when nothing is selected', async () => {
    const bridge = stubBridge({ functions: ['setProjectsPinned'] });
    const { result } = renderWith(bridge);
    await act(async () => {});
    await act(async () => result.current.setPinned(selected, true));
    await act(async () => result.current.setPinned(selected.slice(0, 2), false));
    await act(async () => result.current.setPinned([], true));
    expect(bridge.setProjectsPinned.mock.calls).toEqual([
      [selected.map((project) => project.path), true],
      [['/p/a.pln', '/p/b.pln'], false],
    ]);
    expect(selected.map((project) => result.current.isPinned(project))).toEqual([false, false, true]);
  });

  it('goes back to the host pins when the batch is not stored', async () => {
    const bridge = stubBridge({ functions: ['setProjectsPinned'], batchFails: true });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { result } = renderWith(bridge);
    await act(async () => {});
    await act(async () => result.current.setPinned(selected, true));
    await act(async () => {});
    expect(bridge.getPinnedProjects).toHaveBeenCalledTimes(2);
    expect(selected.some((project) => result.current.isPinned(project))).toBe(false);
    warn.mockRestore();
  });
});
