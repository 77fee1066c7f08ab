// The benchmark table reads every figure from its measurement's output.
//   node --test Benchmarks/report/
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { benchmarkMedians, buildRows, Failed, NotBuilt, renderTable } from './table.mjs';

const integration = {
  routePaintVsStatic: { value: 130, floor: 120, runs: 9 },
  routePaintVsBlank: { value: 130, floor: 40, runs: 9 },
  coldStart: { value: 700, floor: 500, runs: 7 },
  routePaintShownOfFour: { value: 133, floor: 130, runs: 9 },
  firstShowPaint: { value: 72, floor: 0, runs: 9 },
  bootOnePage: { value: 300, floor: 250, runs: 9 },
  webFontReadyRuns: { value: 8, floor: 9, runs: 9 },
  memoryKilobytes: { value: 358400, floor: 307200, runs: 6 },
  roundTripP50: { value: 0.25, floor: 0.2, runs: 3000 },
  roundTripP99: { value: 1.2, floor: 1, runs: 3000 },
};

function aggregate(name, ms, repetitions = 5) {
  return { name: `${name}_median`, run_name: name, run_type: 'aggregate', aggregate_name: 'median', repetitions,
    real_time: ms * 1e6, time_unit: 'ns' };
}

const row = (rows, start) => rows.find((r) => r.figure.startsWith(start));

test('ratio rows give value, floor, ratio, goal, whether it is met and the runs', () => {
  const rows = buildRows({ integration, benchmark: { benchmarks: [] }, recent: NotBuilt, documents: [] });
  assert.deepEqual(row(rows, "route's first paint, Home: host"), {
    figure: "route's first paint, Home: host asks for the page to its content painted", value: '130 ms',
    floor: 'a static copy of the painted page: 120 ms', ratio: '1.08×', goal: '≤ 1.1×', met: 'yes', runs: '9' });
  // A ratio without a goal is reported only.
  assert.deepEqual([row(rows, "route's first paint, Home, against").ratio, row(rows, "route's first paint, Home, against").goal,
    row(rows, "route's first paint, Home, against").met], ['3.25×', 'report', '—']);
  assert.equal(row(rows, 'cold start').met, 'no');
  assert.equal(row(rows, "route's first paint of Home shown").met, 'yes');
  assert.deepEqual([row(rows, "a hidden page's first show").value, row(rows, "a hidden page's first show").met],
    ['72 ms', 'no']);
  assert.equal(row(rows, 'boot, one page').ratio, '1.20×');
  assert.deepEqual([row(rows, "the web font's").value, row(rows, "the web font's").met], ['8 of 9 runs', 'no']);
  assert.equal(row(rows, 'memory').value, '350.0 MB');
  assert.equal(row(rows, 'memory').met, 'no');
  assert.equal(row(rows, 'bridge round trip p50').value, '0.25 ms');
  assert.equal(row(rows, 'bridge round trip p50').met, 'no');
  assert.equal(row(rows, 'bridge round trip p99').met, 'yes');
});

test('the C++ rows read the medians of exactly their two benchmarks, and say which is missing', () => {
  const benchmark = { benchmarks: [
    aggregate('BM_GetRecentProjects/100', 0.3), aggregate('BM_DirectJson/100', 0.25),
    { ...aggregate('BM_GetRecentProjects/100', 9), aggregate_name: 'mean' },
    aggregate('BM_GetRecentProjects/1000', 3),
    aggregate('GetRecentProjects/10000', 30),
  ] };
  const rows = buildRows({ integration, benchmark, recent: NotBuilt, documents: [] });
  assert.deepEqual(row(rows, '"getRecentProjects" C++ side, 100 '), {
    figure: '"getRecentProjects" C++ side, 100 projects', value: '0.30 ms',
    floor: 'nlohmann-json directly: 0.25 ms', ratio: '1.20×', goal: '≤ 1.5×', met: 'yes', runs: '5' });
  const thousand = row(rows, '"getRecentProjects" C++ side, 1,000 ');
  assert.equal(thousand.value, '3.00 ms');
  assert.equal(thousand.floor, `nlohmann-json directly: ${NotBuilt}`);
  assert.equal(thousand.met, '');
  assert.equal(row(rows, '"getRecentProjects" C++ side, 10,000 ').value, NotBuilt);
  assert.equal(benchmarkMedians(benchmark).get('BM_GetRecentProjects/100').ms, 0.3);
});

test('the Recent page rows come from its measurement, or say it is not built yet', () => {
  const recent = { rows: [
    { projects: 100, firstPaintMs: 40, keystrokeP50Ms: 4, keystrokeP95Ms: 9, runs: 15 },
    { projects: 10000, firstPaintMs: 250, keystrokeP50Ms: 8, keystrokeP95Ms: 20, runs: 15 },
  ] };
  const rows = buildRows({ integration, benchmark: NotBuilt, recent, documents: [] });
  assert.equal(row(rows, 'Recent page, 100 projects: host').value, '40 ms');
  assert.equal(row(rows, 'Recent page, 100 projects: filter').value, '4.00 ms / 9.00 ms');
  assert.equal(row(rows, 'Recent page, 100 projects: filter').met, 'yes');
  assert.equal(row(rows, 'Recent page, 10,000 projects: host').met, 'no');
  assert.equal(row(rows, 'Recent page, 10,000 projects: filter').met, 'no');
  assert.equal(row(rows, 'Recent page, 1,000 projects: host').value, 'not measured');
  const absent = buildRows({ integration, benchmark: NotBuilt, recent: NotBuilt, documents: [] });
  assert.equal(row(absent, 'Recent page, 1,000 projects: filter').value, NotBuilt);
  assert.equal(row(absent, '"getRecentProjects" C++ side, 100 ').value, NotBuilt);
});

test('document sizes: the gzip goal applies to the build without the font', () => {
  const documents = [
    { variant: 'with font', bytes: 480000, gzipBytes: 270000 },
    { variant: 'without font', bytes: 230000, gzipBytes: 76800 },
  ];
  const rows = buildRows({ integration: Failed, benchmark: NotBuilt, recent: NotBuilt, documents });
  assert.equal(row(rows, 'document size, raw / gzip, with font').met, '—');
  assert.equal(row(rows, 'document size, raw / gzip, without font').value, '224.6 KB / 75.0 KB');
  assert.equal(row(rows, 'document size, raw / gzip, without font').met, 'yes');
  assert.equal(row(rows, 'boot, one page').value, Failed);
});

test('the table is Markdown with one line per row', () => {
  const rows = buildRows({ integration, benchmark: NotBuilt, recent: NotBuilt, documents: Failed });
  const lines = renderTable(rows).trimEnd().split('\n');
  assert.equal(lines.length, rows.length + 2);
  assert.match(lines[0], /^\| Figure \| Value \| Floor \(same run\) \| Ratio \| Goal \| Met \| Runs \(median over\) \|$/);
  assert.ok(lines.every((line) => line.startsWith('|') && line.endsWith('|')));
});
