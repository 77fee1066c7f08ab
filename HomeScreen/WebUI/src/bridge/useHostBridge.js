import { createContext, useContext } from 'react';
import { hostBridge } from './HostBridge.js';

// The bridge client for components and pages: the document's one `hostBridge`, or the one a
// test provides. Components reach the host only through this and the hooks built on it.
export const HostBridgeContext = createContext(hostBridge);

export function useHostBridge() {
  return useContext(HostBridgeContext);
}
