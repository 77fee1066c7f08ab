import { useEffect, useState } from 'react';

export const cardGap = 32;

// 230 px up to a window of 1440 px, 275 px up to 1625 px, 320 px above.
export function cardWidthFor(windowWidth) {
  if (windowWidth <= 1440) {
    return 230;
  }
  return windowWidth <= 1625 ? 275 : 320;
}

export function columnsFor(width, cardWidth, gap = cardGap) {
  return Math.max(1, Math.floor((width + gap) / (cardWidth + gap)));
}

export function useCardWidth() {
  const [width, setWidth] = useState(() => cardWidthFor(window.innerWidth));
  useEffect(() => {
    const onResize = () => setWidth(cardWidthFor(window.innerWidth));
    window.addEventListener('resize', onResize);
    return () => window.removeEventListener('resize', onResize);
  }, []);
  return width;
}
