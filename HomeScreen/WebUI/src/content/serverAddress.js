import { hostBridge } from '../bridge/HostBridge.js';

export const apiPath = '/api/homescreen';

function delay(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// The content server's base address now, or undefined while the host names none (an empty
// answer, or a failing getCMSHostUrl: both may change later).
export async function currentBaseAddress(bridge = hostBridge) {
  try {
    const server = await bridge.getStrapiUri();
    return typeof server === 'string' && server.length > 0 ? server + apiPath : undefined;
  } catch {
    return undefined;
  }
}

// Waits until the host names a content server; an empty address keeps the caller waiting.
// `onMissing` is called once, after the first try that found no address; `isCancelled` ends
// the wait early (the result is then undefined).
export async function waitForBaseAddress(
  bridge = hostBridge,
  intervalMs = 100,
  { onMissing = () => {}, isCancelled = () => false } = {},
) {
  let missing = false;
  for (;;) {
    const address = await currentBaseAddress(bridge);
    if (address !== undefined) {
      return address;
    }
    if (!missing) {
      missing = true;
      onMissing();
    }
    if (isCancelled()) {
      return undefined;
    }
    await delay(intervalMs);
    if (isCancelled()) {
      return undefined;
    }
  }
}

// Puts the server's address in front of a server-relative path ("/uploads/..."), with exactly one
// slash where the two meet; the scheme's "//" is untouched.
export function joinServerUrl(server, path) {
  return `${server.replace(/\/+$/, '')}/${path.replace(/^\/+/, '')}`;
}
