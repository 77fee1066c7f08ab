import { describe, expect, it } from 'vitest';
import {
  afterFailure,
  afterSuccess,
  backoffDelayMs,
  idleSchedule,
  isFresh,
  maxAgeMsOf,
  retryAfterMs,
} from './refreshSchedule.js';

const s = 1000;
const min = 60 * s;

describe('the back-off after failures in a row', () => {
  it.each([
    [1, 30 * s],
    [2, 60 * s],
    [3, 2 * min],
    [4, 4 * min],
    [5, 8 * min],
    [6, 16 * min],
    [7, 30 * min],
    [8, 30 * min],
    [40, 30 * min],
  ])('attempt %i waits between 0 and %i ms', (failures, ceiling) => {
    expect(backoffDelayMs(failures, () => 0)).toBe(0);
    expect(backoffDelayMs(failures, () => 0.5)).toBe(ceiling / 2);
    // The random source never gives 1: the wait stays below the ceiling.
    expect(backoffDelayMs(failures, () => 0.999999)).toBeLessThan(ceiling);
    expect(backoffDelayMs(failures, () => 0.999999)).toBeGreaterThan(ceiling - 10);
  });

  it('spreads windows that failed together over the whole range', () => {
    let seed = 7;
    const random = () => {
      seed = (seed * 48271) % 2147483647;
      return seed / 2147483647;
    };
    const waits = Array.from({ length: 2000 }, () => backoffDelayMs(3, random));
    const quarter = (from) => waits.filter((wait) => wait >= from && wait < from + 30 * s).length;
    for (const from of [0, 30 * s, 60 * s, 90 * s]) {
      expect(quarter(from)).toBeGreaterThan(400);
      expect(quarter(from)).toBeLessThan(600);
    }
  });

  it('counts failures, waits at least Retry-After, and a success starts again', () => {
    let schedule = afterFailure(idleSchedule, { now: 1000 }, () => 0.5);
    expect(schedule).toEqual({ failures: 1, nextAt: 1000 + 15 * s });
    schedule = afterFailure(schedule, { now: 2000, retryAfter: 120 * s }, () => 0.5);
    expect(schedule).toEqual({ failures: 2, nextAt: 2000 + 120 * s });
    // A wait longer than Retry-After stays.
    schedule = afterFailure({ failures: 7 }, { now: 0, retryAfter: 5 * s }, () => 0.5);
    expect(schedule.nextAt).toBe(15 * min);
    expect(afterSuccess({ storedAt: 5000, maxAgeMs: 60 * s })).toEqual({ failures: 0, nextAt: 65000 });
    expect(afterSuccess({ storedAt: 5000, maxAgeMs: undefined })).toEqual({ failures: 0, nextAt: undefined });
    expect(afterSuccess({ storedAt: 5000, maxAgeMs: 0 })).toEqual({ failures: 0, nextAt: undefined });
  });
});

describe('Retry-After', () => {
  const now = Date.parse('2026-12-31T12:00:00Z');
  it.each([
    ['120', 120 * s],
    [' 0 ', 0],
    ['Thu, 31 Dec 2026 12:02:00 GMT', 120 * s],
    // A date already past waits nothing.
    ['Thu, 31 Dec 2026 11:00:00 GMT', 0],
    ['soon', undefined],
    ['-5', undefined],
    ['1.5', undefined],
    ['', undefined],
    [null, undefined],
  ])('%j waits %j ms', (header, wait) => {
    expect(retryAfterMs(header, now)).toBe(wait);
  });
});

describe('max-age', () => {
  it.each([
    ['max-age=600', 600 * s],
    ['public, max-age=60, must-revalidate', 60 * s],
    ['Max-Age="30"', 30 * s],
    ['no-cache', 0],
    ['max-age=600, no-store', 0],
    ['public', undefined],
    ['max-age=soon', undefined],
    [null, undefined],
  ])('%j is %j ms', (header, ms) => {
    expect(maxAgeMsOf(header)).toBe(ms);
  });

  it.each([
    [{ storedAt: 1000, maxAgeMs: 60 * s }, 1000, true],
    [{ storedAt: 1000, maxAgeMs: 60 * s }, 60999, true],
    [{ storedAt: 1000, maxAgeMs: 60 * s }, 61000, false],
    // A clock set back is no reason to trust an old answer.
    [{ storedAt: 1000, maxAgeMs: 60 * s }, 999, false],
    [{ storedAt: 1000 }, 1000, false],
    [{ maxAgeMs: 60 * s }, 1000, false],
    [undefined, 1000, false],
  ])('%j is fresh at %i: %s', (record, now, fresh) => {
    expect(isFresh(record, now)).toBe(fresh);
  });
});
