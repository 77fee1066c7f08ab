import { useCallback } from 'react';
import { useHostBridge } from '../bridge/useHostBridge.js';

export function useTranslate() {
  const bridge = useHostBridge();
  return useCallback((key, ...args) => bridge.getString(key, ...args), [bridge]);
}
