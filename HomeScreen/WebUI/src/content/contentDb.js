import { initDB } from 'react-indexed-db-hook';

export const contentDbConfig = Object.freeze({
  name: 'HomeScreenDb',
  version: 3,
  objectStoresMeta: [
    {
      store: 'strapi',
      storeConfig: { keyPath: 'id', autoIncrement: false },
      storeSchema: [
        { name: 'id', keypath: 'id', options: { unique: true } },
        { name: 'data', keypath: 'data', options: { unique: false } },
        { name: 'path', keypath: 'path', options: { unique: false } },
      ],
    },
  ],
});

// How long opening the database may take before the cache counts as absent. Opening waits, for
// example, while another document holds an older version open.
export const contentDbOpenTimeoutMs = 3000;

let initialized = false;

function createStores(db) {
  for (const { store, storeConfig, storeSchema } of contentDbConfig.objectStoresMeta) {
    if (!db.objectStoreNames.contains(store)) {
      const objectStore = db.createObjectStore(store, storeConfig);
      for (const { name, keypath, options } of storeSchema) {
        objectStore.createIndex(name, keypath, options);
      }
    }
  }
}
let available = Promise.resolve(false);

// Opens the database once, the way every library operation opens it, and tells whether that
// works. The library's operations never settle when opening fails (a newer version on disk,
// storage refused), so the cache must not use them unless this said yes.
export function probeContentDb(timeoutMs = contentDbOpenTimeoutMs) {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(false), timeoutMs);
    const done = (ok) => {
      clearTimeout(timer);
      resolve(ok);
    };
    try {
      const request = indexedDB.open(contentDbConfig.name, contentDbConfig.version);
      // Only when the library's own creation did not come first.
      request.onupgradeneeded = () => createStores(request.result);
      request.onsuccess = () => {
        const db = request.result;
        const ok = db.objectStoreNames.contains(contentDbConfig.objectStoresMeta[0].store);
        db.close();
        done(ok);
      };
      request.onerror = (event) => {
        event.preventDefault?.();
        done(false);
      };
    } catch {
      done(false);
    }
  });
}

// Creates the offline cache of content-server answers. Without IndexedDB (or when opening it
// fails) the content client falls back to its stand-by store, so this never stops the boot.
export function initContentDb({ openTimeoutMs = contentDbOpenTimeoutMs } = {}) {
  if (initialized) {
    return true;
  }
  let hasIndexedDB = false;
  try {
    hasIndexedDB = typeof indexedDB !== 'undefined' && indexedDB !== null;
  } catch {
    // A browser that refuses storage may throw on the mere access.
  }
  if (!hasIndexedDB) {
    return false;
  }
  try {
    initDB(contentDbConfig);
    initialized = true;
    available = probeContentDb(openTimeoutMs);
    return true;
  } catch (error) {
    console.warn('Content cache unavailable:', error);
    return false;
  }
}

// A promise of whether the database could be opened; false before initContentDb.
export function contentDbAvailable() {
  return available;
}
