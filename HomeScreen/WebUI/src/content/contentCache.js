import { useMemo } from 'react';
import { useIndexedDB } from 'react-indexed-db-hook';

export const contentStoreName = 'strapi';

// Used when the browser has no IndexedDB or the library fails: nothing is kept, so queries work
// online and fail offline.
export const standbyStore = Object.freeze({
  add: async () => 0,
  getByID: async () => undefined,
  update: async () => undefined,
});

// Each operation falls back to the stand-by store when the library's operation fails.
export function withStandby(store) {
  const guarded = {};
  for (const name of Object.keys(standbyStore)) {
    guarded[name] = (...args) => {
      try {
        return Promise.resolve(store[name](...args)).catch(() => standbyStore[name](...args));
      } catch {
        return standbyStore[name](...args);
      }
    };
  }
  return guarded;
}

function openLibraryStore() {
  try {
    // The library's hook is a memo around its store operations; it throws when the database was
    // never set up (no IndexedDB at boot).
    // eslint-disable-next-line react-hooks/rules-of-hooks
    return useIndexedDB(contentStoreName);
  } catch {
    return undefined;
  }
}

export function useContentCache() {
  const hasIndexedDB = typeof indexedDB !== 'undefined';
  const libraryStore = hasIndexedDB ? openLibraryStore() : undefined;
  return useMemo(() => (libraryStore ? withStandby(libraryStore) : standbyStore), [libraryStore]);
}

export async function readCachedAnswer(cache, id) {
  try {
    return await cache.getByID(id);
  } catch {
    return undefined;
  }
}

// Replaces the record of the same query or adds one. Never fails: the cache is a convenience.
export async function storeAnswer(cache, record) {
  try {
    const existing = await cache.getByID(record.id);
    if (existing) {
      await cache.update(record);
      return;
    }
    try {
      await cache.add(record);
    } catch {
      // Another request for the same query added its record in between.
      await cache.update(record);
    }
  } catch (error) {
    console.warn('Content cache write failed:', error);
  }
}
