import { existsSync } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { fakeHostContract, installScriptedHost } from '../../src/testing/fakeHost.js';

const webUiDir = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const documentPath = join(webUiDir, 'dist', 'index.html');

// Debian's chromium: the CHROMIUM setting, else `chromium` on PATH. Never a downloaded build.
export function chromiumPath() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    const candidate = join(dir, 'chromium');
    if (dir && existsSync(candidate)) {
      return candidate;
    }
  }
  throw new Error('chromium not found: install it or set CHROMIUM to its path');
}

export function documentUrl(route) {
  return `${pathToFileURL(documentPath).href}#${route}`;
}

// A headless chromium with an empty profile of its own; close() removes the profile.
export async function launchBrowser() {
  const userDataDir = await mkdtemp(join(tmpdir(), 'homescreen-e2e-'));
  const asRoot = process.getuid?.() === 0;
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumPath(),
    headless: true,
    chromiumSandbox: !asRoot,
    args: [
      '--headless',
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      ...(asRoot ? ['--no-sandbox'] : []),
    ],
    viewport: { width: 1280, height: 800 },
  });
  return {
    context,
    async close() {
      await context.close();
      await rm(userDataDir, { recursive: true, force: true });
    },
  };
}

// The fake host as a script text; it runs in the page before the document's own script.
export function fakeHostScript(hostOptions) {
  return `(${installScriptedHost.toString()})(window, ${JSON.stringify(hostOptions)}, ${JSON.stringify(fakeHostContract)});`;
}

const hostRoutes = new Set(['home', 'recent', 'learn', 'news']);

// The fake host's options for a document opened at `route`: the functions the real page of that
// route gets, unless the options choose their own.
export function hostOptionsFor(route, hostOptions) {
  const page = route.replace(/^\//, '');
  if (!hostOptions || hostOptions.only || hostOptions.route || !hostRoutes.has(page)) {
    return hostOptions;
  }
  return { ...hostOptions, route: page };
}

// Opens the built document at `route` with the scripted host injected before the page's scripts.
export async function openWithHost(context, route, hostOptions) {
  const page = await context.newPage();
  if (hostOptions) {
    await page.addInitScript({ content: fakeHostScript(hostOptionsFor(route, hostOptions)) });
  }
  await page.goto(documentUrl(route));
  if (hostOptions) {
    await page.waitForFunction(() => window.isInitialized === true);
  }
  return page;
}
