// Every frame headless chromium paints while a page of the built document boots, as PNG files in
// build/bench/frames/<route>/ named by their time since the navigation started, to look at the
// first paint for a swap of font faces; and whether the web font's faces were all ready for the
// frame of the route's first paint (the detail of the app's paint mark).
//   node Benchmarks/web/firstPaintFrames.mjs [document.html] [--route home]
// Prints one JSON object: {"route","routePaintMs","webFontReady","frames":[{"file","ms"},...]}.
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const webUiDir = join(root, 'HomeScreen', 'WebUI');
const { launchBrowser, fakeHostScript } = await import(pathToFileURL(join(webUiDir, 'e2e', 'support', 'browser.js')).href);
const { fixtureAnswers } = await import(pathToFileURL(join(webUiDir, 'src', 'testing', 'fixtures.js')).href);

const args = process.argv.slice(2);
const routeAt = args.indexOf('--route');
const route = routeAt >= 0 ? args[routeAt + 1] : 'home';
// The document is the first argument that is neither an option nor the route after --route.
const documentPath = resolve(args.find((arg, i) => !arg.startsWith('--') && (routeAt < 0 || i !== routeAt + 1))
  ?? join(webUiDir, 'dist', 'index.html'));
const outDir = join(root, 'build', 'bench', 'frames', route);
rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });

const browser = await launchBrowser();
try {
  const page = await browser.context.newPage();
  await page.addInitScript({ content: fakeHostScript({ answers: fixtureAnswers(), route }) });
  const cdp = await browser.context.newCDPSession(page);
  const frames = [];
  cdp.on('Page.screencastFrame', ({ data, metadata, sessionId }) => {
    frames.push({ data, wallMs: metadata.timestamp * 1000 });
    cdp.send('Page.screencastFrameAck', { sessionId }).catch(() => {});
  });
  await cdp.send('Page.startScreencast', { format: 'png', everyNthFrame: 1 });
  await page.goto(`${pathToFileURL(documentPath).href}#/${route}`);
  await page.waitForFunction(() => performance.getEntriesByName('homescreen-route-paint').length > 0);
  await page.waitForTimeout(600);
  await cdp.send('Page.stopScreencast');
  const { origin, routePaintMs, webFontReady } = await page.evaluate(() => {
    const mark = performance.getEntriesByName('homescreen-route-paint')[0];
    return { origin: performance.timeOrigin, routePaintMs: mark.startTime, webFontReady: mark.detail?.webFontReady };
  });
  const written = frames.map((frame, index) => {
    const ms = frame.wallMs - origin;
    const file = join(outDir, `${String(index).padStart(2, '0')}-${Math.round(ms)}ms.png`);
    writeFileSync(file, Buffer.from(frame.data, 'base64'));
    return { file, ms: Number(ms.toFixed(1)) };
  });
  console.log(JSON.stringify({ route, routePaintMs: Number(routePaintMs.toFixed(1)), webFontReady, frames: written }));
} finally {
  await browser.close();
}
