// A load model of the content server: 100,000 home-screen windows over one simulated day, with a
// one-hour outage of the server at midday, driven by the content client's own scheduling code
// (HomeScreen/WebUI/src/content/refreshSchedule.js, imported, not copied). Prints one JSON line.
//   node Benchmarks/content/loadModel.mjs [windows]
//
// Assumptions (also printed with the figures):
// - Each window is one installation with its own offline cache. At the start of the day the cache
//   holds yesterday's answers of every query, with their validators (the home screen was used
//   before), all older than max-age.
// - A window opens 1 + Poisson(2) times a day (3 on average), each time at a uniformly random
//   moment between 07:00 and 19:00, and stays open for an exponential time of 40 min on average
//   (at least 1 min); openings of one window that overlap are one opening.
// - An opening loads the four pages (Home, Recent, Learn, News) at once; they send seven queries:
//   Home "sample-projects" and "news/sidebar", Recent "news/sidebar", Learn "online-courses" with
//   its default filter, "sample-projects" and "news/sidebar", News "news". Each page runs its own
//   schedule; the pages of a window share the cache. The pages of an opening load one after
//   another, each once the one before has its answers (the hidden pages load after the shown
//   one has booted), so a later page finds what an earlier one stored.
// - The server answers at once; the content does not change during the day. Max-age is the
//   published tree's (Host/Content/publish.json). From 12:00 to 13:00 every request fails at
//   once (a refused connection, no Retry-After).
// - Bytes: the bodies are the published answers' real sizes; a 200's headers are taken as 400
//   bytes, a 304's as 250; a conditional request needs a CORS preflight (about 350 bytes with its
//   answer) unless the engine cached one for that address within the last 600 s.
// - Nobody presses "Try again" and the browser never reports going offline: only the schedule
//   asks.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import {
  afterFailure,
  afterSuccess,
  idleSchedule,
  isFresh,
  waitingUntil,
} from '../../HomeScreen/WebUI/src/content/refreshSchedule.js';
import { publishContent } from '../../tools/publish-content.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const minute = 60 * 1000;
const hour = 60 * minute;
const outage = { from: 12 * hour, to: 13 * hour };
const header200 = 400;
const header304 = 250;
const preflightBytes = 350;
const preflightCacheMs = 600 * 1000;

// Query paths of the seven page queries; index into `paths`.
const paths = ['sample-projects', 'news/sidebar', 'online-courses/{"skill":"beginner","topics":"modelling"}', 'news'];
const pageQueries = [0, 1, 1, 2, 0, 1, 3];

// A small seeded generator (mulberry32), so that runs compare.
function seeded(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function poisson(mean, random) {
  const limit = Math.exp(-mean);
  let k = 0;
  for (let p = random(); p > limit; p *= random()) {
    k += 1;
  }
  return k;
}

// A binary heap of events ordered by time.
class Events {
  constructor() {
    this.items = [];
  }
  push(event) {
    const items = this.items;
    items.push(event);
    let at = items.length - 1;
    while (at > 0) {
      const parent = (at - 1) >> 1;
      if (items[parent].time <= event.time) {
        break;
      }
      items[at] = items[parent];
      at = parent;
    }
    items[at] = event;
  }
  pop() {
    const items = this.items;
    const top = items[0];
    const last = items.pop();
    if (items.length > 0) {
      let at = 0;
      for (;;) {
        const left = 2 * at + 1;
        if (left >= items.length) {
          break;
        }
        const child = left + 1 < items.length && items[left + 1].time < items[left].time ? left + 1 : left;
        if (items[child].time >= last.time) {
          break;
        }
        items[at] = items[child];
        at = child;
      }
      items[at] = last;
    }
    return top;
  }
  get size() {
    return this.items.length;
  }
}

function sessionsOf(random) {
  const count = 1 + poisson(2, random);
  const raw = [];
  for (let i = 0; i < count; i += 1) {
    const start = 7 * hour + random() * 12 * hour;
    const length = Math.max(minute, -Math.log(1 - random()) * 40 * minute);
    raw.push([start, Math.min(24 * hour, start + length)]);
  }
  raw.sort((a, b) => a[0] - b[0]);
  const merged = [];
  for (const session of raw) {
    const last = merged.at(-1);
    if (last && session[0] <= last[1]) {
      last[1] = Math.max(last[1], session[1]);
    } else {
      merged.push(session);
    }
  }
  return merged;
}

// One run of the day. `policy`: how a page schedules (the client's functions, or a comparison);
// `withOutage`: whether the server fails at midday. The same seed gives the same windows.
export function simulateDay({ windows, maxAgeMs, bodyBytes, policy, withOutage, seed = 27 }) {
  const random = seeded(seed);
  const jitter = seeded(seed + 1);
  const events = new Events();
  const caches = [];
  const preflights = [];
  const stats = {
    requests: 0,
    failed: 0,
    ok200: 0,
    notModified: 0,
    conditional: 0,
    preflights: 0,
    beforeMaxAge: 0,
    bytesWith: 0,
    bytesWithout: 0,
    perMinute: new Float64Array(24 * 60),
  };
  for (let window = 0; window < windows; window += 1) {
    // Yesterday's answers: stored at a random time yesterday, so older than any max-age.
    caches.push(paths.map(() => ({ storedAt: -random() * 24 * hour, maxAgeMs, etag: true })));
    preflights.push(paths.map(() => -Infinity));
    for (const [start, end] of sessionsOf(random)) {
      events.push({ time: start, kind: 'open', window, end });
    }
  }
  const serverUp = (time) => !withOutage || time < outage.from || time >= outage.to;

  // One request of a page's query; gives whether it succeeded, and renews the shared record.
  const send = (window, path, time) => {
    const record = caches[window][path];
    if (isFresh(record, time)) {
      stats.beforeMaxAge += 1;
    }
    stats.requests += 1;
    stats.perMinute[Math.min(stats.perMinute.length - 1, Math.floor(time / minute))] += 1;
    const conditional = policy.validators && record.etag;
    if (conditional && time - preflights[window][path] >= preflightCacheMs) {
      stats.preflights += 1;
      stats.bytesWith += preflightBytes;
      preflights[window][path] = time;
    }
    if (!serverUp(time)) {
      stats.failed += 1;
      return false;
    }
    if (conditional) {
      stats.conditional += 1;
      stats.notModified += 1;
      stats.bytesWith += header304;
    } else {
      stats.ok200 += 1;
      stats.bytesWith += header200 + bodyBytes[path];
    }
    stats.bytesWithout += header200 + bodyBytes[path];
    caches[window][path] = { storedAt: time, maxAgeMs: policy.maxAge ? maxAgeMs : undefined, etag: true };
    return true;
  };

  // A page query's turn: the first load of an opening, or its schedule's next refresh.
  const run = (event) => {
    const { window, path, time, end } = event;
    const record = caches[window][path];
    const until = policy.shared ? waitingUntil(record, time) : undefined;
    let schedule;
    if (policy.maxAge && isFresh(record, time)) {
      schedule = afterSuccess(record);
    } else if (until !== undefined) {
      // Another page of the window waits on this query: no request, the same wait.
      schedule = policy.afterFailure(event.schedule ?? idleSchedule, { now: time, retryAfter: until - time }, jitter);
    } else if (send(window, path, time)) {
      schedule = afterSuccess(caches[window][path]);
    } else {
      schedule = policy.afterFailure(event.schedule ?? idleSchedule, { now: time }, jitter);
    }
    if (policy.shared && schedule.failures > 0 && !(record.retryAt >= schedule.nextAt)) {
      caches[window][path] = { ...caches[window][path], retryAt: schedule.nextAt };
    }
    if (schedule.nextAt !== undefined && schedule.nextAt < end) {
      events.push({ time: schedule.nextAt, kind: 'query', window, path, end, schedule });
    }
  };

  while (events.size > 0) {
    const event = events.pop();
    if (event.kind === 'open') {
      for (const path of pageQueries) {
        run({ window: event.window, path, time: event.time, end: event.end });
      }
    } else {
      run(event);
    }
  }
  return stats;
}

// The client as it is: validators, max-age, full-jitter back-off.
export const politeClient = {
  validators: true,
  maxAge: true,
  shared: true,
  afterFailure,
};

// For comparison: a client that asks every time a page opens and retries every 30 s in step.
export const lockStepClient = {
  validators: false,
  maxAge: false,
  shared: false,
  afterFailure: (schedule, { now }) => ({ failures: schedule.failures + 1, nextAt: now + 30 * 1000 }),
};

function recovery(run, control) {
  const first = outage.to / minute;
  let peak = 0;
  let steady = 0;
  for (let at = first; at < first + 10; at += 1) {
    peak = Math.max(peak, run.perMinute[at]);
    steady += control.perMinute[at];
  }
  steady /= 10;
  return { peakPerMinute: peak, steadyPerMinute: steady, ratio: steady > 0 ? peak / steady : Infinity };
}

export function loadModel({ windows = 100000 } = {}) {
  const config = JSON.parse(readFileSync(join(root, 'Host', 'Content', 'publish.json'), 'utf8'));
  const folder = mkdtempSync(join(tmpdir(), 'homescreen-load-'));
  let bodyBytes;
  try {
    const manifest = publishContent({ out: join(folder, 'tree'), serverAddress: 'https://content.example.org' });
    const identity = `/api/homescreen/${config.versions[0]}/${config.productTypes[0]}/${config.languages[0]}/`;
    const sizes = new Map(manifest.answers.map((answer) => [decodeURI(answer.requestPath), answer.bytes]));
    bodyBytes = paths.map((path) => sizes.get(identity + path));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  const maxAgeMs = config.maxAgeSeconds * 1000;
  const started = performance.now();
  const day = (policy, withOutage) => simulateDay({ windows, maxAgeMs, bodyBytes, policy, withOutage });
  const polite = day(politeClient, true);
  const politeControl = day(politeClient, false);
  const lockStep = day(lockStepClient, true);
  const lockStepControl = day(lockStepClient, false);
  const refreshes = polite.conditional + polite.failed;
  return {
    windows,
    assumptions: [
      `${windows.toLocaleString('en-US')} windows, one installation each with its own cache, which holds yesterday's answers with validators`,
      'a window opens 1 + Poisson(2) times a day, uniformly between 07:00 and 19:00, for an exponential 40 min (at least 1 min)',
      'an opening loads four pages (Home, Recent, Learn, News) with seven queries, one page after the other; each page schedules on its own, the cache is shared',
      `max-age ${config.maxAgeSeconds} s (Host/Content/publish.json); the content does not change during the day`,
      'from 12:00 to 13:00 every request fails at once, without Retry-After; the server answers at once otherwise',
      `bodies are the published answers' sizes; headers 400 B (200), 250 B (304); a preflight ${preflightBytes} B unless one for the address is younger than ${preflightCacheMs / 1000} s`,
      'steady rate: the same minutes of the same day without the outage; nobody presses "Try again"',
    ],
    maxAgeSeconds: config.maxAgeSeconds,
    outage: '12:00-13:00',
    requestsPerWindow: polite.requests / windows,
    preflightsPerWindow: polite.preflights / windows,
    recovery: recovery(polite, politeControl),
    notModifiedShare: polite.notModified / (polite.conditional || 1),
    conditionalRequests: polite.conditional,
    failedRequests: polite.failed,
    refreshes,
    requestsBeforeMaxAge: polite.beforeMaxAge,
    bytesWithValidators: polite.bytesWith,
    bytesWithoutValidators: polite.bytesWithout,
    lockStep: {
      requestsPerWindow: lockStep.requests / windows,
      recovery: recovery(lockStep, lockStepControl),
    },
    simulatedMs: performance.now() - started,
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const windows = Number(process.argv[2] ?? 100000);
  process.stdout.write(`${JSON.stringify(loadModel({ windows }))}\n`);
}
