import { useEffect, useState } from 'react';

export const cardGap = 32;

// Card width by window width: 230 px up to 1440 px, 275 px up to 1625 px, 320 px beyond.
export function cardWidthFor(windowWidth) {
  if (windowWidth <= 1440) {
    return 230;
  }
  return windowWidth <= 1625 ? 275 : 320;
}

export function useWindowWidth() {
  const [width, setWidth] = useState(() => window.innerWidth);
  useEffect(() => {
    const update = () => setWidth(window.innerWidth);
    window.addEventListener('resize', update);
    update();
    return () => window.removeEventListener('resize', update);
  }, []);
  return width;
}

export function useCardWidth() {
  return cardWidthFor(useWindowWidth());
}

// How many cells of one row fit into `width` with the gap between them (at least one).
export function fittingColumns(width, cardWidth, gap = cardGap) {
  const rough = Math.floor(width / cardWidth);
  return Math.max(1, Math.floor((width - gap * (rough - 1)) / cardWidth));
}
