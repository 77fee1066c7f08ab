import { describe, expect, it } from 'vitest';
import { gridMove } from './keyboardMoves.js';

// Seven cards in rows of three:   0 1 2
//                                 3 4 5
//                                 6
describe('keyboard moves in a grid with an uneven last row', () => {
  it.each([
    ['down into the short last row', 'ArrowDown', 3, 6],
    ['down from a column the last row lacks goes to the last card', 'ArrowDown', 4, 6],
    ['down from the last row stays', 'ArrowDown', 6, 6],
    ['down from the first row', 'ArrowDown', 2, 5],
    ['up from the last row', 'ArrowUp', 6, 3],
    ['up from the first row stays', 'ArrowUp', 1, 1],
    ['right runs on into the next row', 'ArrowRight', 2, 3],
    ['right at the last card stays', 'ArrowRight', 6, 6],
    ['left runs back into the row above', 'ArrowLeft', 3, 2],
    ['left at the first card stays', 'ArrowLeft', 0, 0],
    ['Home', 'Home', 5, 0],
    ['End', 'End', 1, 6],
    ['other keys do not move', 'a', 1, undefined],
  ])('%s', (_, key, from, to) => {
    expect(gridMove(key, from, 7, 3)).toBe(to);
  });

  it('moves nowhere in an empty list and along one column in the table', () => {
    expect(gridMove('ArrowDown', 0, 0, 3)).toBeUndefined();
    expect(gridMove('ArrowDown', 1, 3, 1)).toBe(2);
    expect(gridMove('ArrowDown', 2, 3, 1)).toBe(2);
  });
});
