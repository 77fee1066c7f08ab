import { act, render } from '@testing-library/react';
import { useMemo } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { hostBridge } from '../bridge/HostBridge.js';
import { messageHandler, useMessageListener } from './useMessageListener.js';

function Card({ downloadKey, onProgress, onSuccess }) {
  const handlers = useMemo(
    () => [messageHandler('updateProgress', onProgress), messageHandler('success', onSuccess)],
    [onProgress, onSuccess],
  );
  useMessageListener(downloadKey, handlers);
  return null;
}

describe('useMessageListener', () => {
  it('dispatches by type while mounted and stops after unmount', () => {
    const onProgress = vi.fn();
    const onSuccess = vi.fn();
    const view = render(<Card downloadKey="example@Tower" onProgress={onProgress} onSuccess={onSuccess} />);
    act(() => {
      hostBridge.onMessage({ key: 'example@Tower', type: 'updateProgress', payload: '55' });
      hostBridge.onMessage({ key: 'example@Tower', type: 'started', payload: '' });
      hostBridge.onMessage({ key: 'example@Other', type: 'success', payload: '' });
    });
    expect(onProgress).toHaveBeenCalledWith('55');
    expect(onSuccess).not.toHaveBeenCalled();
    view.unmount();
    expect(hostBridge.onMessage({ key: 'example@Tower', type: 'success', payload: '' })).toBe(false);
    expect(hostBridge.messageListeners.size).toBe(0);
  });

  it('gives one message to two cards of the same key, in mounting order', () => {
    const seen = [];
    const noop = () => {};
    render(
      <>
        <Card downloadKey="example@Tower" onProgress={noop} onSuccess={() => seen.push('home')} />
        <Card downloadKey="example@Tower" onProgress={noop} onSuccess={() => seen.push('learn')} />
      </>,
    );
    act(() => {
      hostBridge.onMessage({ key: 'example@Tower', type: 'success', payload: '' });
    });
    expect(seen).toEqual(['home', 'learn']);
  });

  it('moves its listener when the key changes', () => {
    const onSuccess = vi.fn();
    const noop = () => {};
    const view = render(<Card downloadKey="a" onProgress={noop} onSuccess={onSuccess} />);
    view.rerender(<Card downloadKey="b" onProgress={noop} onSuccess={onSuccess} />);
    expect(hostBridge.onMessage({ key: 'a', type: 'success' })).toBe(false);
    expect(hostBridge.onMessage({ key: 'b', type: 'success' })).toBe(true);
    view.unmount();
  });
});
