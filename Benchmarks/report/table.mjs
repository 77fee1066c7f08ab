// The benchmark table: one row per figure, each read from what its measurement printed. A
// measurement that is not there yet gives "not built yet"; one that failed gives "failed".

export const NotBuilt = 'not built yet';
export const Failed = 'failed';

const documentGzipGoalBytes = 75 * 1024;
const firstPaintGoalMs = 150;
const firstShowGoalMs = 60;
const projectCounts = [100, 1000, 10000];

function ms(value) {
  return `${value < 10 ? value.toFixed(2) : value.toFixed(0)} ms`;
}

function mb(kilobytes) {
  return `${(kilobytes / 1024).toFixed(1)} MB`;
}

function kb(bytes) {
  return `${(bytes / 1024).toFixed(1)} KB`;
}

// `goalRatio` undefined: a ratio that is reported, with no goal.
function ratioRow(figure, measured, format, floorName, goalRatio) {
  const goal = goalRatio === undefined ? 'report' : `≤ ${goalRatio}×`;
  if (typeof measured === 'string') {
    return { figure, value: measured, floor: floorName, ratio: '', goal, met: '', runs: '' };
  }
  const ratio = measured.value / measured.floor;
  return {
    figure,
    value: format(measured.value),
    floor: `${floorName}: ${format(measured.floor)}`,
    ratio: `${ratio.toFixed(2)}×`,
    goal,
    met: goalRatio === undefined ? '—' : ratio <= goalRatio ? 'yes' : 'no',
    runs: String(measured.runs),
  };
}

function absoluteRow(figure, value, goal, met, runs) {
  return { figure, value, floor: '—', ratio: '—', goal, met, runs };
}

// The runs whose first paint had every face of the web font (value) out of all runs (floor).
function fontRow(measured) {
  const figure = "the web font's faces ready for Home's first paint (no swap of faces)";
  if (typeof measured === 'string') {
    return absoluteRow(figure, measured, 'every run', '', '');
  }
  return absoluteRow(figure, `${measured.value} of ${measured.floor} runs`, 'every run',
    measured.value === measured.floor ? 'yes' : 'no', String(measured.floor));
}

// `integration`: the real-engine measurement's JSON object, or a reason text.
function integrationRows(integration) {
  const pick = (name) => (typeof integration === 'string' ? integration : integration[name] ?? Failed);
  const firstShow = pick('firstShowPaint');
  return [
    ratioRow("route's first paint, Home: host asks for the page to its content painted", pick('routePaintVsStatic'),
      ms, 'a static copy of the painted page', 1.1),
    ratioRow("route's first paint, Home, against a blank document", pick('routePaintVsBlank'), ms,
      "a blank document's paint"),
    ratioRow('cold start: process start to Home painted in the whole window', pick('coldStart'), ms,
      'a blank GTK window with one WebKit view', 1.2),
    ratioRow('cold start: the static copy of Home painted in the blank window', pick('coldStartStaticCopy'), ms,
      'a blank GTK window with one WebKit view'),
    ratioRow("route's first paint of Home shown in front of four pages", pick('routePaintShownOfFour'), ms,
      'Home alone', 1.05),
    typeof firstShow === 'string'
      ? absoluteRow("a hidden page's first show to its route's paint", firstShow, `≤ ${firstShowGoalMs} ms`, '', '')
      : absoluteRow("a hidden page's first show to its route's paint", ms(firstShow.value), `≤ ${firstShowGoalMs} ms`,
        firstShow.value <= firstShowGoalMs ? 'yes' : 'no', String(firstShow.runs)),
    ratioRow('memory (PSS, host + web processes), 4 pages', pick('memoryKilobytes'), mb, '1 page', 1.1),
    ratioRow('bridge round trip p50, pooled interleaved blocks', pick('roundTripP50'), ms, 'a raw script message', 1.2),
    ratioRow('bridge round trip p99, pooled interleaved blocks', pick('roundTripP99'), ms, 'a raw script message', 1.5),
    ratioRow('boot, one page: host asks for the page to `window.isInitialized`', pick('bootOnePage'), ms,
      "a blank document's load", 1.25),
    fontRow(pick('webFontReadyRuns')),
  ];
}

// Google Benchmark's JSON with repetitions: the median aggregate of each name, in milliseconds.
export function benchmarkMedians(report) {
  const toMs = { ns: 1e-6, us: 1e-3, ms: 1, s: 1000 };
  const medians = new Map();
  for (const entry of report.benchmarks ?? []) {
    const single = entry.run_type !== 'aggregate';
    if (!single && entry.aggregate_name !== 'median') {
      continue;
    }
    const name = entry.run_name ?? entry.name;
    if (single && medians.has(name)) {
      continue;
    }
    medians.set(name, {
      ms: entry.real_time * (toMs[entry.time_unit] ?? 1),
      runs: single ? 1 : entry.repetitions,
    });
  }
  return medians;
}

function recentProjectsRows(benchmark) {
  const medians = typeof benchmark === 'string' ? null : benchmarkMedians(benchmark);
  return projectCounts.map((count) => {
    const figure = `"getRecentProjects" C++ side, ${count.toLocaleString('en-US')} projects`;
    if (!medians) {
      return ratioRow(figure, benchmark, ms, 'the JSON built directly with nlohmann-json', 1.5);
    }
    const host = medians.get(`BM_GetRecentProjects/${count}`);
    const direct = medians.get(`BM_DirectJson/${count}`);
    if (!host || !direct) {
      const missing = [!host && 'BM_GetRecentProjects', !direct && 'BM_DirectJson'].filter(Boolean).join(', ');
      return {
        figure,
        value: host ? ms(host.ms) : NotBuilt,
        floor: direct ? `nlohmann-json directly: ${ms(direct.ms)}` : `nlohmann-json directly: ${NotBuilt}`,
        ratio: '',
        goal: '≤ 1.5×',
        met: '',
        runs: `(${missing} ${NotBuilt})`,
      };
    }
    return ratioRow(figure, { value: host.ms, floor: direct.ms, runs: Math.min(host.runs, direct.runs) }, ms,
      'nlohmann-json directly', 1.5);
  });
}

// `recent`: measureRecent.mjs's `{ rows: [...] }`, or a reason text.
function recentPageRows(recent) {
  return projectCounts.flatMap((count) => {
    const label = `Recent page, ${count.toLocaleString('en-US')} projects`;
    const row = typeof recent === 'string' ? null : recent.rows?.find((r) => r.projects === count);
    if (!row) {
      const reason = typeof recent === 'string' ? recent : 'not measured';
      return [
        absoluteRow(`${label}: host answer to first paint`, reason, `< ${firstPaintGoalMs} ms`, '', ''),
        absoluteRow(`${label}: filter keystroke to next paint p50 / p95`, reason, '< 16 ms', '', ''),
      ];
    }
    return [
      absoluteRow(`${label}: host answer to first paint`, ms(row.firstPaintMs), `< ${firstPaintGoalMs} ms`,
        row.firstPaintMs < firstPaintGoalMs ? 'yes' : 'no', String(row.runs)),
      absoluteRow(`${label}: filter keystroke to next paint p50 / p95`,
        `${ms(row.keystrokeP50Ms)} / ${ms(row.keystrokeP95Ms)}`, '< 16 ms',
        row.keystrokeP50Ms < 16 && row.keystrokeP95Ms < 16 ? 'yes' : 'no', String(row.runs)),
    ];
  });
}

// `documents`: measureDocument.mjs's lines, one object per variant, or a reason text.
function documentRows(documents) {
  return [['with font', 'with font', false], ['without font', 'without font', true]].map(([variant, name, goal]) => {
    const figure = `document size, raw / gzip, ${name}`;
    const found = typeof documents === 'string' ? null : documents.find((d) => d.variant === variant);
    if (!found) {
      return absoluteRow(figure, typeof documents === 'string' ? documents : Failed, goal ? 'gzip ≤ 75 KB' : '—',
        '', '');
    }
    return absoluteRow(figure, `${kb(found.bytes)} / ${kb(found.gzipBytes)}`, goal ? 'gzip ≤ 75 KB' : '—',
      goal ? (found.gzipBytes <= documentGzipGoalBytes ? 'yes' : 'no') : '—', '1');
  });
}

export function buildRows({ integration, benchmark, recent, documents }) {
  return [
    ...integrationRows(integration),
    ...recentProjectsRows(benchmark),
    ...recentPageRows(recent),
    ...documentRows(documents),
  ];
}

const columns = [
  ['figure', 'Figure'],
  ['value', 'Value'],
  ['floor', 'Floor (same run)'],
  ['ratio', 'Ratio'],
  ['goal', 'Goal'],
  ['met', 'Met'],
  ['runs', 'Runs (median over)'],
];

export function renderTable(rows) {
  const cell = (text) => String(text).replaceAll('|', '\\|');
  const lines = [
    `| ${columns.map(([, title]) => title).join(' | ')} |`,
    `|${columns.map(() => '---').join('|')}|`,
    ...rows.map((row) => `| ${columns.map(([key]) => cell(row[key])).join(' | ')} |`),
  ];
  return `${lines.join('\n')}\n`;
}
