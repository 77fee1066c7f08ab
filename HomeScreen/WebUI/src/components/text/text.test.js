import { describe, expect, it } from 'vitest';
import { shorten } from './shorten.js';
import { sizeText } from './sizeText.js';

const mac = 'Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko)';
const linux = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15 (KHTML, like Gecko)';
const windows = 'Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko)';
const iPhone = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_0 like Mac OS X) AppleWebKit/605.1.15';

describe('sizeText', () => {
  // Node's default locale in the test run is English, so the fraction separator is a period.
  it.each([
    [1536, linux, '1.50 KB'],
    [1536, windows, '1.50 KB'],
    [1536, mac, '1.54 KB'],
    [0, linux, '0.00 B'],
    [0, mac, '0.00 B'],
    [0.5, linux, '0.50 B'],
    [0.5, mac, '0.50 B'],
    [999, mac, '999.00 B'],
    [1000, mac, '1.00 KB'],
    [1023, linux, '1023.00 B'],
    [73400320, linux, '70.00 MB'],
    [73400320, mac, '73.40 MB'],
    [3 * 1024 ** 5, linux, '3.00 PB'],
    [2 * 1024 ** 6, linux, '2048.00 PB'],
    [3 * 1000 ** 5, mac, '3.00 PB'],
    [2 * 1000 ** 8, mac, '2.00 YB'],
    [5 * 1000 ** 9, mac, '5,000.00 YB'],
    [1536, iPhone, '1.50 KB'],
    ['1536', linux, '1.50 KB'],
    [undefined, linux, ''],
    [Number.NaN, mac, ''],
  ])('%s bytes on %s', (size, userAgent, expected) => {
    expect(sizeText(size, userAgent)).toBe(expected);
  });
});

describe('shorten', () => {
  const long200 = `${'a'.repeat(100)} ${'b'.repeat(99)}`;
  it.each([
    ['a short text', 'Walls and roofs', 15, 'Walls and roofs'],
    ['a cut at the first blank at the position', 'Riverside Villa Extension', 15, 'Riverside Villa...'],
    ['a cut at the next blank after the position', 'Courtyard School', 4, 'Courtyard...'],
    ['200 characters without a blank after 150', long200, 150, long200],
    ['a blank exactly at the position', 'abc def', 3, 'abc...'],
    ['no text', undefined, 15, ''],
  ])('%s', (_label, text, position, expected) => {
    expect(shorten(text, position)).toBe(expected);
  });
});
