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

// Creates the offline cache of content-server answers. Without IndexedDB (or when opening it
// throws) the content client falls back to its stand-by store, so this never stops the boot.
let initialized = false;

export function initContentDb() {
  if (initialized) {
    return true;
  }
  if (typeof indexedDB === 'undefined') {
    return false;
  }
  try {
    initDB(contentDbConfig);
    initialized = true;
    return true;
  } catch (error) {
    console.warn('Content cache unavailable:', error);
    return false;
  }
}
