// The Recent page with 100, 1,000 and 10,000 recent projects (metadata and plan images included)
// in headless chromium on the built document:
//   firstPaintMs     host's answer to "getRecentProjects" -> first paint showing project cards
//                    (median over the runs)
//   keystrokeP50Ms,  key press in the filter box -> next paint, over 50 keystrokes per run
//   keystrokeP95Ms   (all runs' keystrokes together)
// Prints one JSON object on stdout: {"rows":[{"projects","firstPaintMs","keystrokeP50Ms",
// "keystrokeP95Ms","runs"},...]}; progress goes to stderr, with the time from a key press to the
// paint of the filtered list (the list follows the keystroke's own paint), and the same keystrokes
// measured the same way into a bare text field on an empty page (the browser's floor here).
//   node Benchmarks/web/measureRecent.mjs [document.html] [--runs N]
// Builds nothing: it uses HomeScreen/WebUI/dist/index.html (npm run build) or the given document.
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const webUiDir = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..', 'HomeScreen', 'WebUI');
const { launchBrowser, fakeHostScript } = await import(pathToFileURL(join(webUiDir, 'e2e', 'support', 'browser.js')).href);
const { fixtureAnswers, fixtureContent } = await import(pathToFileURL(join(webUiDir, 'src', 'testing', 'fixtures.js')).href);
const { startContentServer } = await import(pathToFileURL(join(webUiDir, 'src', 'testing', 'contentServer.js')).href);
const { makeRecentProjects } = await import(pathToFileURL(join(webUiDir, 'e2e', 'support', 'recentProjects.js')).href);

const args = process.argv.slice(2);
const runsAt = args.indexOf('--runs');
const runs = runsAt >= 0 ? Number(args[runsAt + 1]) : 5;
const documentArg = args.find((arg, index) => !arg.startsWith('--') && index !== runsAt + 1);
const documentPath = resolve(documentArg ?? join(webUiDir, 'dist', 'index.html'));
if (!existsSync(documentPath)) {
  console.error(`measureRecent: no document at ${documentPath}; build it first (npm run build in HomeScreen/WebUI)`);
  process.exit(2);
}
if (!Number.isInteger(runs) || runs < 1) {
  console.error('measureRecent: --runs takes a whole number above 0');
  process.exit(2);
}

const sizes = [100, 1000, 10000];
const keystrokes = 50;
// What a user types and takes back: words that match names and metadata, and some that do not.
const typed = 'linz project 0042 tender'.split('');

// Runs in the page before its own scripts: the host answers from a list made in the page, stamps
// the moment of its answer and then the first paint that shows a card.
function pageScript(count, makeSource) {
  return `(() => {
    const makeRecentProjects = ${makeSource};
    const pictures = [0, 1, 2, 3, 4, 5, 6, 7].map((n) => 'data:image/svg+xml,' + encodeURIComponent(
      '<svg xmlns="http://www.w3.org/2000/svg" width="320" height="200"><rect width="320" height="200" fill="hsl(' + n * 45 + ',40%,75%)"/>'
      + '<path d="M40 160V60h100v100M180 160V90h100v70" fill="none" stroke="#334" stroke-width="4"/></svg>'));
    const text = JSON.stringify(makeRecentProjects(${count}, {
      planImages: (i) => [pictures[i % 8], pictures[(i + 3) % 8], pictures[(i + 5) % 8]],
      metadata: (i) => [{ Client: ['Linz', 'Graz', 'Wien', 'Salzburg'][i % 4] }, { Phase: i % 5 ? 'design' : 'tender' }, { Note: '' }],
    }));
    const afterNextPaint = (stamp) => requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => stamp(performance.now());
      channel.port2.postMessage(0);
    });
    window.__bench = { keys: [], lists: [] };
    let lastKeyAt;
    let listSeen = true;
    new MutationObserver(() => {
      if (!listSeen && lastKeyAt !== undefined) {
        listSeen = true;
        const start = lastKeyAt;
        afterNextPaint((at) => window.__bench.lists.push(at - start));
      }
    }).observe(document, { childList: true, subtree: true, attributes: true, attributeFilter: ['aria-rowcount', 'data-path'] });
    const install = () => {
      if (!window.hostApp) {
        return setTimeout(install, 0);
      }
      window.hostApp.getRecentProjects = () => {
        const answer = JSON.parse(text);
        window.__bench.answerAt = performance.now();
        const check = () => {
          if (document.querySelector('#grid-recent-files [role="gridcell"]')) {
            afterNextPaint((at) => { window.__bench.paintAt = at; });
          } else {
            requestAnimationFrame(check);
          }
        };
        requestAnimationFrame(check);
        return Promise.resolve(answer);
      };
      return undefined;
    };
    install();
    document.addEventListener('keydown', (event) => {
      if (event.target && event.target.id === 'recent_search_input') {
        const start = event.timeStamp;
        lastKeyAt = start;
        listSeen = false;
        afterNextPaint((at) => window.__bench.keys.push(at - start));
      }
    }, true);
  })();`;
}

const median = (values) => percentile(values, 50);
function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  const rank = (p / 100) * (sorted.length - 1);
  const low = Math.floor(rank);
  const high = Math.ceil(rank);
  return sorted[low] + (sorted[high] - sorted[low]) * (rank - low);
}
const round = (value) => Number(value.toFixed(1));

async function measureOnce(context, count, contentUrl) {
  const page = await context.newPage();
  // The side panel's news comes from a local content server: without one its loading view
  // animates for the whole run and every keystroke waits for an animation frame.
  await page.addInitScript({ content: fakeHostScript({
    route: 'recent',
    answers: fixtureAnswers({ getRecentProjects: [], getCMSHostUrl: contentUrl }),
  }) });
  await page.addInitScript({ content: pageScript(count, makeRecentProjects.toString()) });
  await page.addInitScript(() => localStorage.setItem('recent-container-type', 'grid'));
  await page.goto(`${pathToFileURL(documentPath).href}#/recent`);
  await page.waitForFunction(() => window.__bench.paintAt !== undefined, null, { timeout: 60000 });
  const firstPaint = await page.evaluate(() => window.__bench.paintAt - window.__bench.answerAt);

  await page.focus('#recent_search_input');
  for (let i = 0; i < keystrokes; i += 1) {
    // Forward through the text, then back with Backspace, and again.
    const cycle = i % (typed.length * 2);
    await page.keyboard.press(cycle < typed.length ? (typed[cycle] === ' ' ? 'Space' : typed[cycle]) : 'Backspace');
    await page.waitForTimeout(120);
  }
  await page.waitForFunction((n) => window.__bench.keys.length >= n, keystrokes);
  const { keys, lists } = await page.evaluate(() => window.__bench);
  await page.close();
  return { firstPaint, keys, lists };
}

// The same keystrokes into a bare text field on an otherwise empty page, measured the same way:
// the browser's own floor for "key press -> next paint" on this machine.
async function measureBareInput(context) {
  const page = await context.newPage();
  await page.addInitScript({ content: `(() => {
    window.__bench = { keys: [] };
    const afterNextPaint = (stamp) => requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => stamp(performance.now());
      channel.port2.postMessage(0);
    });
    document.addEventListener('keydown', (event) => {
      if (event.target && event.target.id === 'recent_search_input') {
        const start = event.timeStamp;
        afterNextPaint((at) => window.__bench.keys.push(at - start));
      }
    }, true);
  })();` });
  await page.goto('data:text/html,<!doctype html><input id="recent_search_input" type="search">');
  await page.focus('#recent_search_input');
  for (let i = 0; i < keystrokes; i += 1) {
    const cycle = i % (typed.length * 2);
    await page.keyboard.press(cycle < typed.length ? (typed[cycle] === ' ' ? 'Space' : typed[cycle]) : 'Backspace');
    await page.waitForTimeout(120);
  }
  await page.waitForFunction((n) => window.__bench.keys.length >= n, keystrokes);
  const keys = await page.evaluate(() => window.__bench.keys);
  await page.close();
  return keys;
}

const browser = await launchBrowser();
const content = await startContentServer(fixtureContent);
const rows = [];
try {
  await measureOnce(browser.context, 100, content.url); // warm-up, not counted
  for (const count of sizes) {
    const paints = [];
    const keys = [];
    const lists = [];
    for (let run = 0; run < runs; run += 1) {
      const result = await measureOnce(browser.context, count, content.url);
      paints.push(result.firstPaint);
      keys.push(...result.keys);
      lists.push(...result.lists);
      console.error(`measureRecent: ${count} projects, run ${run + 1}: first paint ${round(result.firstPaint)} ms`);
    }
    console.error(`measureRecent: ${count} projects: key press to the filtered list's paint p50 `
      + `${round(percentile(lists, 50))} ms, p95 ${round(percentile(lists, 95))} ms (${lists.length} list changes)`);
    const bare = [];
    for (let run = 0; run < runs; run += 1) {
      bare.push(...await measureBareInput(browser.context));
    }
    console.error(`measureRecent: bare input control (after ${count}): key press to next paint p50 `
      + `${round(percentile(bare, 50))} ms, p95 ${round(percentile(bare, 95))} ms (${bare.length} keystrokes)`);
    rows.push({
      projects: count,
      firstPaintMs: round(median(paints)),
      keystrokeP50Ms: round(percentile(keys, 50)),
      keystrokeP95Ms: round(percentile(keys, 95)),
      runs,
    });
  }
} finally {
  await browser.close();
  await content.close();
}
console.log(JSON.stringify({ rows }));
