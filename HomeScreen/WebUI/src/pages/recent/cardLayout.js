import { cardGap } from '../../components/cards/useCardWidth.js';

// As many columns as a wrapping grid of `cardWidth` cells with the card gap holds (at least one).
export function columnsFor(width, cardWidth, gap = cardGap) {
  return Math.max(1, Math.floor((width + gap) / (cardWidth + gap)));
}
