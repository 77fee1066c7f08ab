// Waits until the page's content cache holds a timed answer for every key: the key the app
// stores a query under (its path, URI-encoded, e.g. 'news%2Fsidebar'), or a key prefix ending in
// '*' (e.g. 'online-courses*' for the filtered course query). The app's cache writes are not
// awaited by its queries, so a case that goes offline next waits for them here.
export function waitUntilCached(page, keys) {
  return page.waitForFunction(
    (wanted) =>
      new Promise((resolve) => {
        const open = indexedDB.open('HomeScreenDb', 3);
        open.onsuccess = () => {
          const db = open.result;
          const all = db.transaction('strapi').objectStore('strapi').getAll();
          const matches = (id, key) => (key.endsWith('*') ? id.startsWith(key.slice(0, -1)) : id === key);
          all.onsuccess = () => {
            db.close();
            const stored = all.result.filter((record) => Number.isFinite(record.storedAt));
            resolve(wanted.every((key) => stored.some((record) => matches(record.id, key))));
          };
          all.onerror = () => {
            db.close();
            resolve(false);
          };
        };
        open.onerror = () => resolve(false);
      }),
    keys,
    { polling: 100 },
  );
}
