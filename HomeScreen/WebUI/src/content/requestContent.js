import axios from 'axios';
import { hostBridge } from '../bridge/HostBridge.js';
import { cacheKeyOf } from './queryPath.js';
import { readCachedAnswer, storeAnswer } from './contentCache.js';
import { waitForBaseAddress } from './serverAddress.js';

export const offlineMessage = 'Not cached and no connection to server.';

async function httpGetJson(url) {
  const response = await axios.get(url, {
    responseType: 'json',
    // Every status reaches the check below, so a failure carries the server's status text.
    validateStatus: () => true,
    // An answer that is not JSON must fail the request, so that the cached copy is used instead.
    transitional: { silentJSONParsing: false, forcedJSONParsing: true },
  });
  if (response.status !== undefined && response.status !== 200) {
    throw new Error(response.statusText || `HTTP status ${response.status}`);
  }
  if (response.data === undefined || response.data === '') {
    throw new Error('Empty answer from the content server.');
  }
  return response.data;
}

function isOnline() {
  return typeof navigator === 'undefined' || navigator.onLine !== false;
}

// One content-server query: fetched while online (and cached), else read from the cache.
export async function requestContent(queryPath, cache, {
  bridge = hostBridge,
  get = httpGetJson,
  online = isOnline,
  baseAddress = () => waitForBaseAddress(bridge),
} = {}) {
  const base = await baseAddress();
  const id = cacheKeyOf(queryPath);
  if (online()) {
    try {
      const { pqversion, krprodtype, krlanguage } = await bridge.getPlanoraVersionInfo();
      const answer = await get([base, pqversion, krprodtype, krlanguage, queryPath].join('/'));
      storeAnswer(cache, { id, data: answer, path: queryPath });
      return answer;
    } catch (error) {
      const record = await readCachedAnswer(cache, id);
      if (record) {
        return record.data;
      }
      throw error;
    }
  }
  const record = await readCachedAnswer(cache, id);
  if (record) {
    return record.data;
  }
  throw new Error(offlineMessage);
}
