// Runs every measurement of a release build side by side and prints one Markdown table (also
// written to build/bench/results.md); each measurement's own output is kept beside it.
//   node Benchmarks/bench.mjs <build dir>
// `make bench` builds the release preset and runs this. No display needed: the real-engine
// measurement starts its own virtual display, the web ones use headless chromium.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { cpus, loadavg } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { buildRows, Failed, NotBuilt, renderTable } from './report/table.mjs';
import { contentLoadNote, contentLoadRows } from './report/contentLoadRows.mjs';

const benchmarksDir = dirname(fileURLToPath(import.meta.url));
const root = resolve(benchmarksDir, '..');
const buildDir = resolve(process.argv[2] ?? join(root, 'build', 'release'));
const outDir = join(root, 'build', 'bench');
mkdirSync(outDir, { recursive: true });

// The machine may be shared: the load averages beside the figures say how far to trust them.
const loadAtStart = loadavg();
const repetitions = 5;
const documentRuns = 10;
let failures = 0;

// Runs one measurement with its output logged to build/bench/<name>.log; gives its standard output,
// or a reason text when it is missing or failed.
function run(name, command, args) {
  if (!existsSync(command)) {
    return NotBuilt;
  }
  console.error(`bench: ${name} ...`);
  const result = spawnSync(command, args, { cwd: root, encoding: 'utf8', maxBuffer: 64 * 1024 * 1024 });
  writeFileSync(join(outDir, `${name}.log`), `${result.stdout ?? ''}\n--- stderr ---\n${result.stderr ?? ''}`);
  if (result.status !== 0) {
    failures += 1;
    console.error(`bench: ${name} failed (exit ${result.status ?? result.signal}); see build/bench/${name}.log`);
    return Failed;
  }
  return result.stdout;
}

function parsed(output, parse) {
  if (output === NotBuilt || output === Failed) {
    return output;
  }
  try {
    return parse(output);
  } catch (error) {
    failures += 1;
    console.error(`bench: unreadable output: ${error.message}`);
    return Failed;
  }
}

const integrationJson = join(outDir, 'integration.json');
const integration = parsed(
  run('integration', join(buildDir, 'Benchmarks', 'Integration', 'IntegrationMeasurement'), ['--json', integrationJson]),
  () => JSON.parse(readFileSync(integrationJson, 'utf8')),
);

const benchmark = parsed(
  run('recent-projects', join(buildDir, 'Benchmarks', 'bin', 'RecentProjectsBenchmark'), [
    '--benchmark_format=json',
    `--benchmark_repetitions=${repetitions}`,
    '--benchmark_report_aggregates_only=true',
  ]),
  (text) => JSON.parse(text),
);

// The document the build embeds (the web ones below measure the same one the engine shows).
const builtDocument = join(buildDir, 'HomeScreen', 'WebApp', 'index.html');

const recentScript = join(benchmarksDir, 'web', 'measureRecent.mjs');
const recent = parsed(
  existsSync(recentScript) && existsSync(builtDocument)
    ? run('recent-page', process.execPath, [recentScript, builtDocument])
    : NotBuilt,
  (text) => JSON.parse(text.trim().split('\n').pop()),
);

// Every frame of Home's first paint in chromium, to look at (build/bench/frames/home/).
function recordFirstPaintFrames() {
  const framesScript = join(benchmarksDir, 'web', 'firstPaintFrames.mjs');
  if (!existsSync(builtDocument)) {
    return;
  }
  const frames = parsed(run('first-paint-frames', process.execPath, [framesScript, builtDocument]),
    (text) => JSON.parse(text.trim().split('\n').pop()));
  if (typeof frames !== 'string') {
    console.error(`bench: ${frames.frames.length} frames of Home's first paint in build/bench/frames/home/ ` +
      `(route painted at ${frames.routePaintMs} ms, web font ready: ${frames.webFontReady})`);
  }
}
recordFirstPaintFrames();

const documents = parsed(
  run('document', process.execPath, [join(benchmarksDir, 'web', 'measureDocument.mjs'), String(documentRuns)]),
  (text) => text.trim().split('\n').filter((line) => line.startsWith('{')).map((line) => JSON.parse(line)),
);

// The content server's load under the client's real scheduling code: a model, not a measurement.
const contentLoad = parsed(run('content-load', process.execPath, [join(benchmarksDir, 'content', 'loadModel.mjs')]),
  (text) => JSON.parse(text.trim().split('\n').pop()));

const loadNote = (averages) => averages.map((value) => value.toFixed(2)).join(' / ');
const table =
  renderTable([...buildRows({ integration, benchmark, recent, documents }), ...contentLoadRows(contentLoad)]) +
  contentLoadNote(contentLoad) +
  `\nLoad average (1 / 5 / 15 min) at the start: ${loadNote(loadAtStart)}; at the end: ${loadNote(loadavg())} ` +
  `(${cpus().length} cores).\n`;
writeFileSync(join(outDir, 'results.md'), table);
process.stdout.write(`\n${table}\nWritten to build/bench/results.md; each measurement's output is in build/bench/.\n`);
process.exit(failures === 0 ? 0 : 1);
