import { useCallback } from 'react';
import { hostBridge } from '../bridge/HostBridge.js';

// Like useTranslate, for accessible names: falls back to a built-in text when the host has none.
export function useLabel() {
  return useCallback((key, ...args) => hostBridge.getLabel(key, ...args), []);
}
