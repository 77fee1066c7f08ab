import { hostBridge } from '../bridge/HostBridge.js';

export const apiPath = '/api/homescreen';

function delay(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Waits until the host names a content server; an empty address keeps the caller waiting.
export async function waitForBaseAddress(bridge = hostBridge, intervalMs = 100) {
  for (;;) {
    const server = await bridge.getStrapiUri();
    if (typeof server === 'string' && server.length > 0) {
      return server + apiPath;
    }
    await delay(intervalMs);
  }
}

// Puts the server's address in front of a server-relative path ("/uploads/..."), with exactly one
// slash where the two meet; the scheme's "//" is untouched.
export function joinServerUrl(server, path) {
  return `${server.replace(/\/+$/, '')}/${path.replace(/^\/+/, '')}`;
}
