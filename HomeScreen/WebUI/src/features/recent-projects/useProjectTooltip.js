import { useCallback, useEffect, useRef, useState } from 'react';
import {
  cardTooltipTarget,
  placeTooltip,
  resetTooltipPosition,
  rowTooltipTarget,
  storeTooltipPosition,
} from './tooltipPlacement.js';

export const tooltipDelayMs = 1000;
export const tooltipWidth = 288;

// One tooltip for a whole grid ("card") or table ("row"): shown 1000 ms after the pointer enters
// an item, placed in the container's coordinates, gone when the pointer leaves.
export function useProjectTooltip(containerRef, kind) {
  const [shown, setShown] = useState(null);
  const timer = useRef(undefined);
  const pending = useRef(null);
  useEffect(() => () => clearTimeout(timer.current), []);

  const place = useCallback(() => {
    const container = containerRef.current;
    const current = pending.current;
    if (!container || !current) {
      return;
    }
    const box = container.getBoundingClientRect();
    let target;
    if (kind === 'card') {
      const rect = current.element.getBoundingClientRect();
      target = cardTooltipTarget({
        left: rect.left - box.left,
        top: rect.top - box.top,
        width: rect.width,
        height: rect.height,
      });
    } else {
      target = rowTooltipTarget({ x: current.pointer.x - box.left, y: current.pointer.y - box.top });
    }
    const position = placeTooltip(target, tooltipWidth, { left: 0, right: box.width });
    storeTooltipPosition(current.project.path, [String(position.top), String(position.left), position.arrow]);
    setShown({ project: current.project, position });
  }, [containerRef, kind]);

  const enter = useCallback(
    (project, event) => {
      clearTimeout(timer.current);
      pending.current = { project, element: event.currentTarget, pointer: { x: event.clientX, y: event.clientY } };
      setShown(null);
      timer.current = setTimeout(place, tooltipDelayMs);
    },
    [place],
  );

  const move = useCallback(
    (event) => {
      if (kind !== 'row' || !pending.current) {
        return;
      }
      pending.current.pointer = { x: event.clientX, y: event.clientY };
      if (shown) {
        place();
      }
    },
    [kind, place, shown],
  );

  const leave = useCallback(() => {
    clearTimeout(timer.current);
    if (pending.current) {
      storeTooltipPosition(pending.current.project.path, resetTooltipPosition);
    }
    pending.current = null;
    setShown(null);
  }, []);

  return { shown, enter, move, leave };
}
