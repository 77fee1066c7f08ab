import { describe, expect, it } from 'vitest';
import { initContentDb } from './contentDb.js';

function openDb() {
  return new Promise((resolve, reject) => {
    // Opening without a version waits for the upgrade that initContentDb started.
    const request = indexedDB.open('HomeScreenDb');
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

describe('initContentDb', () => {
  it('creates "HomeScreenDb" version 3 with the "strapi" store and its indexes', async () => {
    expect(initContentDb()).toBe(true);
    expect(initContentDb()).toBe(true);
    const db = await openDb();
    try {
      expect(db.version).toBe(3);
      const store = db.transaction('strapi').objectStore('strapi');
      expect(store.keyPath).toBe('id');
      expect(store.autoIncrement).toBe(false);
      const indexes = [...store.indexNames].map((name) => {
        const index = store.index(name);
        return [name, index.keyPath, index.unique];
      });
      expect(indexes).toEqual([
        ['data', 'data', false],
        ['id', 'id', true],
        ['path', 'path', false],
      ]);
    } finally {
      db.close();
    }
  });
});
