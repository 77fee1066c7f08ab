import { useLayoutEffect, useState } from 'react';

// The content width of an element, followed with a ResizeObserver; undefined until measured.
export function useElementWidth(ref) {
  const [width, setWidth] = useState(undefined);
  useLayoutEffect(() => {
    const element = ref.current;
    if (!element) {
      return undefined;
    }
    setWidth(element.clientWidth);
    if (typeof ResizeObserver === 'undefined') {
      return undefined;
    }
    const observer = new ResizeObserver(() => setWidth(element.clientWidth));
    observer.observe(element);
    return () => observer.disconnect();
  }, [ref]);
  return width;
}
