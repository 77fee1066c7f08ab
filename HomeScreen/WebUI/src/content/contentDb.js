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

export function browserHasIndexedDB() {
  try {
    return typeof indexedDB !== 'undefined' && indexedDB !== null;
  } catch {
    // A browser that refuses storage may throw on the mere access.
    return false;
  }
}

// Opens the database at its version, creating the store on the first open. Rejects when opening
// fails (a newer version on disk, storage refused).
export function openContentDb() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(contentDbConfig.name, contentDbConfig.version);
    request.onupgradeneeded = () => createStores(request.result);
    request.onsuccess = () => {
      const db = request.result;
      // Another document asking for a newer version must not wait for this one.
      db.onversionchange = () => db.close();
      resolve(db);
    };
    request.onerror = (event) => {
      event.preventDefault?.();
      reject(request.error ?? new Error('The content cache cannot be opened.'));
    };
    request.onblocked = () => {};
  });
}

let connection;

// One connection for the page, opened on first use; a failed or closed one is opened again next time.
function database() {
  if (!connection) {
    connection = openContentDb().then((db) => {
      db.onclose = () => {
        connection = undefined;
      };
      const closeOnChange = db.onversionchange;
      db.onversionchange = () => {
        connection = undefined;
        closeOnChange();
      };
      return db;
    });
    connection.catch(() => {
      connection = undefined;
    });
  }
  return connection;
}

// Runs one request on the store and resolves with its result once the transaction is complete.
function run(mode, operation) {
  return database().then(
    (db) =>
      new Promise((resolve, reject) => {
        const transaction = db.transaction(contentDbConfig.objectStoresMeta[0].store, mode);
        const request = operation(transaction.objectStore(contentDbConfig.objectStoresMeta[0].store));
        transaction.oncomplete = () => resolve(request.result);
        transaction.onerror = () => reject(transaction.error ?? request.error);
        transaction.onabort = () => reject(transaction.error ?? new Error('The cache operation was aborted.'));
      }),
  );
}

// The store's operations, named as the cache calls them.
export const contentStore = Object.freeze({
  getByID: (id) => run('readonly', (store) => store.get(id)),
  getAll: () => run('readonly', (store) => store.getAll()),
  add: (record) => run('readwrite', (store) => store.add(record)),
  update: (record) => run('readwrite', (store) => store.put(record)),
  clear: () => run('readwrite', (store) => store.clear()),
});

let initialized = false;
let available = Promise.resolve(false);

// Opens the database once and tells whether that works, within the time-out; the store is not used
// unless this said yes.
export function probeContentDb(timeoutMs = contentDbOpenTimeoutMs) {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(false), timeoutMs);
    const done = (ok) => {
      clearTimeout(timer);
      resolve(ok);
    };
    try {
      openContentDb().then(
        (db) => {
          const ok = db.objectStoreNames.contains(contentDbConfig.objectStoresMeta[0].store);
          db.close();
          done(ok);
        },
        () => done(false),
      );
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
  if (!browserHasIndexedDB()) {
    return false;
  }
  initialized = true;
  available = probeContentDb(openTimeoutMs);
  return true;
}

// A promise of whether the database could be opened; false before initContentDb.
export function contentDbAvailable() {
  return available;
}
