import { act, renderHook } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { HostBridge } from '../../../bridge/HostBridge.js';
import { HostBridgeContext } from '../../../bridge/useHostBridge.js';
import { installFakeHost } from '../../../testing/fakeHost.js';
import { fixtureAnswers } from '../../../testing/fixtures.js';
import { useRecentExtras } from './useRecentActionsSource.js';

function renderExtras(hostOptions) {
  installFakeHost(window, { answers: fixtureAnswers(), recentActions: true, ...hostOptions });
  const bridge = new HostBridge();
  return renderHook(() => useRecentExtras(0), {
    wrapper: ({ children }) => <HostBridgeContext.Provider value={bridge}>{children}</HostBridgeContext.Provider>,
  });
}

describe('useRecentExtras', () => {
  it('shows a pin the host could not store as not pinned again', async () => {
    const { result } = renderExtras({ fail: ['setProjectPinned'] });
    await act(async () => {});
    const project = { path: fixtureAnswers().getRecentProjects[0].path };
    await act(async () => result.current.setPinned([project], true));
    await act(async () => {});
    expect(result.current.isPinned(project)).toBe(false);
  });

  it('keeps a pin the host stored', async () => {
    const { result } = renderExtras({});
    await act(async () => {});
    const project = { path: fixtureAnswers().getRecentProjects[0].path };
    await act(async () => result.current.setPinned([project], true));
    await act(async () => {});
    expect(result.current.isPinned(project)).toBe(true);
  });
});
