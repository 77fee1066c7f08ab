import 'fake-indexeddb/auto';
import { cleanup } from './testingLibrary.js';
import { afterEach } from 'vitest';

afterEach(() => {
  cleanup();
  localStorage.clear();
  delete window.hostApp;
  delete window.fakeHost;
});
