// When a page asks the content server again. Pure functions of time and a random source, so that
// the load model in Benchmarks/ runs this very code for a hundred thousand simulated windows.
//
// - An answer is fresh for the max-age its server gave; no refresh is sent before that.
// - Failed refreshes back off exponentially with full jitter: after the n-th failure in a row the
//   wait is uniform in [0, min(30 min, 30 s * 2^(n-1))], so that windows that failed together
//   do not come back together. A 429 or 503 with Retry-After waits at least that long.
// - A success (an answer or a 304) ends the back-off.
// - The pages of a window share their answers and the time until which a failed query waits, so
//   that a window asks once for a query, not once per page.

export const backoffBaseMs = 30 * 1000;
export const backoffCeilingMs = 30 * 60 * 1000;

// The upper end of the wait after `failures` failures in a row (1 for the first).
export function backoffRangeMs(failures) {
  const exponent = Math.max(0, Math.min(failures, 32) - 1);
  return Math.min(backoffCeilingMs, backoffBaseMs * 2 ** exponent);
}

// The wait after `failures` failures in a row; `random` gives numbers in [0, 1).
export function backoffDelayMs(failures, random = Math.random) {
  return Math.floor(random() * backoffRangeMs(failures));
}

// Retry-After as a wait from `now`: delay-seconds or an HTTP date; undefined when absent or
// unreadable. A date in the past waits nothing.
export function retryAfterMs(header, now) {
  if (typeof header !== 'string' || header.trim() === '') {
    return undefined;
  }
  const text = header.trim();
  if (/^\d+$/.test(text)) {
    return Number(text) * 1000;
  }
  // An HTTP date starts with the day's name; Date.parse alone would read "-5" as a year.
  const at = /^[A-Za-z]{3},? /.test(text) ? Date.parse(text) : Number.NaN;
  return Number.isFinite(at) ? Math.max(0, at - now) : undefined;
}

// How long an answer stays fresh by its Cache-Control header, in ms; 0 when it must be checked
// every time, undefined when the server says nothing.
export function maxAgeMsOf(cacheControl) {
  if (typeof cacheControl !== 'string') {
    return undefined;
  }
  const directives = cacheControl
    .toLowerCase()
    .split(',')
    .map((part) => part.trim());
  if (directives.some((directive) => directive === 'no-cache' || directive === 'no-store')) {
    return 0;
  }
  for (const directive of directives) {
    const match = /^max-age\s*=\s*"?(\d+)"?$/.exec(directive);
    if (match) {
      return Number(match[1]) * 1000;
    }
  }
  return undefined;
}

// Whether a stored answer may be shown without asking the server.
export function isFresh(record, now) {
  return (
    record !== undefined &&
    Number.isFinite(record.storedAt) &&
    Number.isFinite(record.maxAgeMs) &&
    record.maxAgeMs > 0 &&
    now >= record.storedAt &&
    now < record.storedAt + record.maxAgeMs
  );
}

// When the stored answer's query may be asked again after a failure (another page of the window
// failed and backs off): a time after `now`, else undefined.
export function waitingUntil(record, now) {
  return record !== undefined && Number.isFinite(record.retryAt) && record.retryAt > now ? record.retryAt : undefined;
}

// The schedule of one query: failures in a row, and when to ask next (undefined: not by itself).
export const idleSchedule = Object.freeze({ failures: 0, nextAt: undefined });

// After an answer (fresh from the server, a 304, or a stored answer still fresh): the next refresh
// when it expires; a server that gives no max-age is not asked again by itself.
export function afterSuccess({ storedAt, maxAgeMs }) {
  const expires =
    Number.isFinite(maxAgeMs) && maxAgeMs > 0 && Number.isFinite(storedAt) ? storedAt + maxAgeMs : undefined;
  return { failures: 0, nextAt: expires };
}

// After a failed request: the next try backs off, and waits at least what the server asked.
export function afterFailure(schedule, { now, retryAfter }, random = Math.random) {
  const failures = schedule.failures + 1;
  const wait = Math.max(backoffDelayMs(failures, random), retryAfter ?? 0);
  return { failures, nextAt: now + wait };
}
