import { describe, expect, it } from 'vitest';
import { relativeTimeText } from './relativeTime.js';

const now = Date.UTC(2026, 11, 23, 12, 0, 0);
const ago = (seconds) => now - seconds * 1000;

describe('relativeTimeText', () => {
  it.each([
    ['just stored', 0, '1 second ago'],
    ['a clock set back', -30, '1 second ago'],
    ['seconds', 42, '42 seconds ago'],
    ['last second before a minute', 59.9, '59 seconds ago'],
    ['one minute', 60, '1 minute ago'],
    ['minutes, rounded down', 5 * 60 + 59, '5 minutes ago'],
    ['last minute before an hour', 3599, '59 minutes ago'],
    ['one hour', 3600, '1 hour ago'],
    ['hours', 23 * 3600 + 3599, '23 hours ago'],
    ['one day', 24 * 3600, 'yesterday'],
    ['days', 3 * 24 * 3600 + 5, '3 days ago'],
    ['many days, never months', 400 * 24 * 3600, '400 days ago'],
  ])('%s', (label, seconds, text) => {
    expect(relativeTimeText(ago(seconds), now, 'en')).toBe(text);
  });

  it('follows the locale, and an unknown locale falls back to English', () => {
    expect(relativeTimeText(ago(120), now, 'de')).toBe('vor 2 Minuten');
    expect(relativeTimeText(ago(120), now, 'not a locale!')).toBe('2 minutes ago');
  });
});
