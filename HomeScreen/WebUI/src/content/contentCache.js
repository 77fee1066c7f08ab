import { useMemo } from 'react';
import { browserHasIndexedDB, contentDbAvailable, contentStore } from './contentDb.js';

export const contentStoreName = 'strapi';

// How long one cache operation may take before it counts as failed.
export const cacheOperationTimeoutMs = 3000;

// Used when the browser has no IndexedDB or the database fails: nothing is kept, so queries work
// online and fail offline.
export const standbyStore = Object.freeze({
  add: async () => 0,
  getByID: async () => undefined,
  update: async () => undefined,
});

function settleWithin(promise, timeoutMs, fallback) {
  let timer;
  const late = new Promise((resolve) => {
    timer = setTimeout(() => resolve(fallback()), timeoutMs);
  });
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Each operation falls back to the stand-by store when the database could not be opened, when
// the store's operation fails, and when it does not settle in time: every operation settles.
export function withStandby(store, { available = Promise.resolve(true), timeoutMs = cacheOperationTimeoutMs } = {}) {
  const guarded = {};
  for (const name of Object.keys(standbyStore)) {
    const standby = (...args) => standbyStore[name](...args);
    guarded[name] = async (...args) => {
      if (!(await available.catch(() => false))) {
        return standby(...args);
      }
      let operation;
      try {
        operation = Promise.resolve(store[name](...args));
      } catch {
        return standby(...args);
      }
      return settleWithin(
        operation.catch(() => standby(...args)),
        timeoutMs,
        () => standby(...args),
      );
    };
  }
  return guarded;
}

// The cache of the page: the database's store behind the stand-by guard, or the stand-by store
// alone in a browser without IndexedDB.
export function useContentCache() {
  const hasIndexedDB = browserHasIndexedDB();
  return useMemo(
    () => (hasIndexedDB ? withStandby(contentStore, { available: contentDbAvailable() }) : standbyStore),
    [hasIndexedDB],
  );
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
