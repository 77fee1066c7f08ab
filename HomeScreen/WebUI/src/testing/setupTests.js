import 'fake-indexeddb/auto';
import { cleanup } from './testingLibrary.js';
import { afterAll, afterEach } from 'vitest';

afterEach(() => {
  cleanup();
  localStorage.clear();
  delete window.hostApp;
  delete window.fakeHost;
});

// Preact runs effects after the next frame (a frame or 35 ms, whichever comes first): a file's
// last render would otherwise still be waiting when the environment takes the frame functions away.
afterAll(() => new Promise((resolve) => setTimeout(resolve, 50)));
