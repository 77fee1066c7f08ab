// Size of the built web app document and its time to `window.isInitialized` in headless
// chromium, with and without the embedded web font.
//   node Benchmarks/web/measureDocument.mjs [runs]
// Needs `npm ci` in HomeScreen/WebUI; builds both variants into a temporary folder.
import { execFileSync } from 'node:child_process';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const webUiDir = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', 'HomeScreen', 'WebUI');
const { launchBrowser, fakeHostScript } = await import(pathToFileURL(join(webUiDir, 'e2e', 'support', 'browser.js')).href);
const { fixtureAnswers } = await import(pathToFileURL(join(webUiDir, 'src', 'testing', 'fixtures.js')).href);

const runs = Number(process.argv[2] ?? 10);

function build(outDir, withFont) {
  execFileSync(join(webUiDir, 'node_modules', '.bin', 'vite'), ['build', '--logLevel', 'error'], {
    cwd: webUiDir,
    stdio: 'inherit',
    env: { ...process.env, HOMESCREEN_OUT_DIR: outDir, HOMESCREEN_WITHOUT_FONT: withFont ? '0' : '1' },
  });
  return join(outDir, 'index.html');
}

// Records the moment the shell sets window.isInitialized, relative to the navigation start.
const stampInitialized = `Object.defineProperty(window, 'isInitialized', {
  configurable: true,
  get() { return this.__initialized; },
  set(value) { this.__initialized = value; this.__initializedAt = performance.now(); },
});`;

async function timeToInitialized(context, file) {
  const page = await context.newPage();
  await page.addInitScript({ content: stampInitialized });
  await page.addInitScript({ content: fakeHostScript({ answers: fixtureAnswers() }) });
  await page.goto(`${pathToFileURL(file).href}#/home`);
  await page.waitForFunction(() => window.isInitialized === true);
  const ms = await page.evaluate(() => window.__initializedAt);
  await page.close();
  return ms;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

const work = await mkdtemp(join(tmpdir(), 'homescreen-bench-'));
const browser = await launchBrowser();
try {
  for (const withFont of [true, false]) {
    const file = build(join(work, withFont ? 'with-font' : 'without-font'), withFont);
    const bytes = await readFile(file);
    await timeToInitialized(browser.context, file); // warm-up, not counted
    const times = [];
    for (let i = 0; i < runs; i += 1) {
      times.push(await timeToInitialized(browser.context, file));
    }
    console.log(JSON.stringify({
      variant: withFont ? 'with font' : 'without font',
      bytes: bytes.length,
      gzipBytes: gzipSync(bytes, { level: 9 }).length,
      runs,
      medianMs: Number(median(times).toFixed(1)),
      minMs: Number(Math.min(...times).toFixed(1)),
      maxMs: Number(Math.max(...times).toFixed(1)),
    }));
  }
} finally {
  await browser.close();
  await rm(work, { recursive: true, force: true });
}
