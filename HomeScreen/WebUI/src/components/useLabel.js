import { useCallback } from 'react';
import { useHostBridge } from '../bridge/useHostBridge.js';

// Like useTranslate, for accessible names: falls back to a built-in text when the host has none.
export function useLabel() {
  const bridge = useHostBridge();
  return useCallback((key, ...args) => bridge.getLabel(key, ...args), [bridge]);
}
