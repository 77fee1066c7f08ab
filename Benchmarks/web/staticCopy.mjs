// Static copies of the booted pages, made at build time: each route of the built document is
// rendered once in headless chromium with the scripted host, and once its route has painted, the
// document's markup with the same style block and without its scripts is written to
// <out dir>/static-<route>.html. The real-engine measurement loads these as the floor of the
// route's first paint (it adds its paint stamp itself).
//   node Benchmarks/web/staticCopy.mjs <document.html> <out dir> [route ...]   (default: home)
import { mkdirSync, renameSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const webUiDir = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', 'HomeScreen', 'WebUI');
const { launchBrowser, fakeHostScript } = await import(pathToFileURL(join(webUiDir, 'e2e', 'support', 'browser.js')).href);
const { fixtureAnswers } = await import(pathToFileURL(join(webUiDir, 'src', 'testing', 'fixtures.js')).href);

const [documentArg, outArg, ...routeArgs] = process.argv.slice(2);
if (!documentArg || !outArg) {
  console.error('usage: staticCopy.mjs <document.html> <out dir> [route ...]');
  process.exit(2);
}
const documentPath = resolve(documentArg);
const outDir = resolve(outArg);
const routes = routeArgs.length > 0 ? routeArgs : ['home'];
const paintMark = 'homescreen-route-paint';

// The markup as the page shows it once painted: scripts go (the copy must not boot again), the
// style block and every attribute the render set stay.
function copyOfPage() {
  const copy = document.documentElement.cloneNode(true);
  copy.querySelectorAll('script').forEach((script) => script.remove());
  return `<!doctype html>${copy.outerHTML}`;
}

mkdirSync(outDir, { recursive: true });
const browser = await launchBrowser();
try {
  for (const route of routes) {
    const page = await browser.context.newPage();
    const failures = [];
    page.on('pageerror', (error) => failures.push(error.message));
    await page.addInitScript({ content: fakeHostScript({ answers: fixtureAnswers(), route }) });
    await page.goto(`${pathToFileURL(documentPath).href}#/${route}`);
    await page.waitForFunction((mark) => performance.getEntriesByName(mark).length > 0, paintMark, {
      timeout: 30000,
    });
    // What the route's first commit scheduled (effects, the host's answers) settles first.
    await page.waitForTimeout(300);
    if (failures.length > 0) {
      throw new Error(`the ${route} page failed while it booted: ${failures.join('; ')}`);
    }
    const html = await page.evaluate(copyOfPage);
    if (!html.includes('</body>') || !html.includes('<style')) {
      throw new Error(`the copy of the ${route} page has no body or no style block`);
    }
    // Written whole or not at all: a build that stops half way leaves no half copy behind.
    const file = join(outDir, `static-${route}.html`);
    writeFileSync(`${file}.part`, html);
    renameSync(`${file}.part`, file);
    console.log(`staticCopy: ${file} (${html.length} bytes)`);
    await page.close();
  }
} finally {
  await browser.close();
}
