import { useEffect } from 'react';
import { useHostBridge } from '../bridge/useHostBridge.js';

export function messageHandler(type, callback) {
  return { type, callback };
}

// Registers one listener for `key` while mounted; it calls every handler whose type matches.
// Pass a stable `handlers` list (useMemo): a new list re-registers the listener.
export function useMessageListener(key, handlers) {
  const bridge = useHostBridge();
  useEffect(() => {
    const listener = (type, payload) => {
      for (const handler of handlers) {
        if (handler.type === type) {
          handler.callback(payload);
        }
      }
    };
    bridge.registerListener(key, listener);
    return () => bridge.removeListener(key, listener);
  }, [bridge, key, handlers]);
}
