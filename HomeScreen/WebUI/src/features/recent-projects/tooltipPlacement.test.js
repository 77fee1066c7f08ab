import { describe, expect, it } from 'vitest';
import { cardTooltipTarget, placeTooltip, rowTooltipTarget } from './tooltipPlacement.js';

const bounds = { left: 0, right: 1000 };

describe('tooltip placement', () => {
  it.each([
    ['centred in the middle', 500, { left: 400, arrow: '50%' }],
    ['up to 30 px beyond the left edge stays centred', 70, { left: -30, arrow: '50%' }],
    ['beyond the left edge moves right, arrow follows', 20, { left: -30, arrow: '25%' }],
    ['beyond the right edge moves left, arrow follows', 990, { left: 830, arrow: '80%' }],
    ['exactly 30 px beyond the right edge stays', 930, { left: 830, arrow: '50%' }],
  ])('%s', (_label, x, expected) => {
    expect(placeTooltip({ x, top: 40 }, 200, bounds)).toEqual({ ...expected, top: 40 });
  });

  it('never reaches more than 30 px beyond either edge', () => {
    for (let x = -100; x <= 1100; x += 37) {
      const { left } = placeTooltip({ x, top: 0 }, 240, bounds);
      expect(left).toBeGreaterThanOrEqual(-30);
      expect(left + 240).toBeLessThanOrEqual(1030);
    }
  });

  it('goes below a card, centred, and 10 px below the pointer of a row', () => {
    expect(cardTooltipTarget({ left: 100, top: 50, width: 230, height: 300 })).toEqual({ x: 215, top: 360 });
    expect(rowTooltipTarget({ x: 321, y: 45 })).toEqual({ x: 321, top: 55 });
  });
});
