import { afterEach, describe, expect, it, vi } from 'vitest';
import { HostBridge } from '../bridge/HostBridge.js';
import { installFakeHost } from '../testing/fakeHost.js';
import { fixtureAnswers } from '../testing/fixtures.js';
import { boot } from './boot.js';

describe('boot', () => {
  let stop;
  afterEach(() => {
    stop?.();
    vi.useRealTimers();
    delete window.isInitialized;
    delete window.onMessage;
  });

  it('shows the spinner, waits for the host, asks the first questions and the font, then renders', async () => {
    vi.useFakeTimers();
    const root = document.createElement('div');
    const bridge = new HostBridge();
    const render = vi.fn();
    let fontLoaded;
    const font = new Promise((resolve) => {
      fontLoaded = resolve;
    });
    stop = boot({ root, bridge, render, loadFont: () => font });

    expect(root.querySelector('.start-spinner > .first-loading')).toBeTruthy();
    expect(typeof window.onMessage).toBe('function');
    await vi.advanceTimersByTimeAsync(500);
    expect(render).not.toHaveBeenCalled();

    const host = installFakeHost(window, { answers: fixtureAnswers(), fail: ['getPlanoraVersionInfo'] });
    await vi.advanceTimersByTimeAsync(50);
    expect(host.names().sort()).toEqual(['getLocalization', 'getPlanoraVersionInfo', 'isSidePanelVisible']);
    expect(render).not.toHaveBeenCalled();
    expect(window.isInitialized).toBeUndefined();

    fontLoaded();
    await vi.advanceTimersByTimeAsync(0);
    expect(window.isInitialized).toBe(true);
    expect(render).toHaveBeenCalledWith(root);
    await vi.advanceTimersByTimeAsync(500);
    expect(host.calls).toHaveLength(3);
  });

  it('asks a host that is there before the document at once, without waiting for the poll', async () => {
    vi.useFakeTimers();
    const host = installFakeHost(window, { answers: fixtureAnswers() });
    const render = vi.fn();
    stop = boot({ root: document.createElement('div'), bridge: new HostBridge(), render });
    expect(host.names().sort()).toEqual(['getLocalization', 'getPlanoraVersionInfo', 'isSidePanelVisible']);
    await vi.advanceTimersByTimeAsync(0);
    expect(render).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(500);
    expect(host.calls).toHaveLength(3);
  });

  it('routes window.onMessage to the bridge', async () => {
    const bridge = new HostBridge();
    const listener = vi.fn();
    bridge.registerListener('home', listener);
    stop = boot({ root: document.createElement('div'), bridge, render: () => {} });
    await window.onMessage({ key: 'home', type: 'reinit', payload: '' });
    expect(listener).toHaveBeenCalledWith('reinit', '');
  });
});
