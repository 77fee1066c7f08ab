import { useCallback } from 'react';
import { hostBridge } from '../bridge/HostBridge.js';

export function useTranslate() {
  return useCallback((key, ...args) => hostBridge.getString(key, ...args), []);
}
