import { createElement, StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { hostBridge } from '../bridge/HostBridge.js';
import { initContentDb } from '../content/contentDb.js';
import { App } from './App.jsx';
import { runInputEffectsAtOnce } from './inputEffects.js';
import { registerInputHandlers } from './inputHandlers.js';
import { showStartSpinner } from './startSpinner.js';

export const hostPollIntervalMs = 50;

function renderApp(root) {
  runInputEffectsAtOnce(document);
  createRoot(root).render(createElement(StrictMode, null, createElement(App)));
}

// Runs synchronously at script load; the application renders once the host has shown up and
// answered the first questions. Outside a host the start spinner stays.
export function boot({
  root = document.getElementById('root'),
  bridge = hostBridge,
  loadFont = () => Promise.resolve(),
  render = renderApp,
} = {}) {
  window.onMessage = async (message) => bridge.onMessage(message);
  registerInputHandlers(document, window);
  showStartSpinner(root);
  initContentDb();
  const font = loadFont();

  const start = () => {
    Promise.allSettled([
      bridge.getLocalization(),
      bridge.isSidePanelVisible(),
      bridge.getPlanoraVersionInfo(),
      font,
    ]).then(() => {
      window.isInitialized = true;
      render(root);
    });
  };

  // A host that registered its object before the load is there at once; asking first saves a
  // whole polling interval of every page's start.
  if (bridge.isHostApp) {
    start();
    return () => {};
  }
  const timer = setInterval(() => {
    if (!bridge.isHostApp) {
      return;
    }
    clearInterval(timer);
    start();
  }, hostPollIntervalMs);
  return () => clearInterval(timer);
}
