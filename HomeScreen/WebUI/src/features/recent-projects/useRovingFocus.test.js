import { describe, expect, it } from 'vitest';
import { nextPlace } from './useRovingFocus.js';

const list = (names) => names.map((name) => ({ path: name }));

// The focus was on `before[index]`; the list became `after`.
describe('where the focus goes after the list changed under it', () => {
  it.each([
    ['removed: the next one', 'ABCD', 1, 'ACD', 1],
    ['several removed: the first one after them', 'ABCD', 1, 'AD', 1],
    ['the last removed: the one before', 'ABCD', 3, 'ABC', 2],
    ['pinned to the top: the one that followed it', 'ABCD', 2, 'CABD', 3],
    ['unpinned to the end: the one that followed it', 'CABD', 0, 'ABDC', 0],
    ['the last one pinned to the top: the one before it', 'AB', 1, 'BA', 1],
  ])('%s', (_, before, index, after, expected) => {
    expect(nextPlace(list([...before]), index, list([...after]))).toBe(expected);
  });
});
