import { startTransition, useCallback, useEffect, useRef } from 'react';

function afterNextPaint(callback) {
  if (typeof requestAnimationFrame !== 'function') {
    const timer = setTimeout(callback, 0);
    return () => clearTimeout(timer);
  }
  let timer;
  const frame = requestAnimationFrame(() => {
    timer = setTimeout(callback, 0);
  });
  return () => {
    cancelAnimationFrame(frame);
    clearTimeout(timer);
  };
}

// Hands a typed text on once the browser has painted the keystroke, as an interruptible update,
// so typing never waits for a long list. A newer text replaces one still waiting.
export function useFilterAfterPaint(onFilterText) {
  const cancel = useRef(() => {});
  useEffect(() => () => cancel.current(), []);
  return useCallback(
    (text) => {
      cancel.current();
      cancel.current = afterNextPaint(() => {
        startTransition(() => onFilterText(text));
      });
    },
    [onFilterText],
  );
}
