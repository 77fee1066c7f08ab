import { act, renderHook } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { HostBridgeContext } from '../bridge/useHostBridge.js';
import { useSetting } from './useSetting.js';

function renderSetting(bridge) {
  return renderHook(() => useSetting('recent_legacy', false), {
    wrapper: ({ children }) => <HostBridgeContext.Provider value={bridge}>{children}</HostBridgeContext.Provider>,
  });
}

describe('useSetting', () => {
  it.each([
    ['the host answer', async () => 1, 1],
    ['the default when the host cannot answer', async () => Promise.reject(new Error('gone')), false],
  ])('is undefined until the host answers, then %s', async (_, getSettings, expected) => {
    const { result } = renderSetting({ getSettings, setSettings: async () => {} });
    expect(result.current[0]).toBeUndefined();
    await act(async () => {});
    expect(result.current[0]).toBe(expected);
  });

  it('shows a saved value at once and keeps it when storing fails', async () => {
    const setSettings = vi.fn(async () => Promise.reject(new Error('disk full')));
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const { result } = renderSetting({ getSettings: async () => 0, setSettings });
    await act(async () => {});
    await act(async () => result.current[1](1));
    expect(setSettings).toHaveBeenCalledWith('recent_legacy', 1);
    expect(result.current[0]).toBe(1);
    expect(warn).toHaveBeenCalled();
    warn.mockRestore();
  });
});
