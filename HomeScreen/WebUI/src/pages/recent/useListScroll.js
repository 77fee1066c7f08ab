import { useVirtualizer } from '@tanstack/react-virtual';
import { useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { contentAreaId } from '../../app/inputHandlers.js';

// Above this many projects the grid and the table keep only the rows in view in the page.
export const virtualThreshold = 200;

function scrollArea() {
  return document.getElementById(contentAreaId);
}

// The list's top within the content area's scrolled content, followed while the page changes.
function useScrollMargin(listRef, enabled) {
  const [margin, setMargin] = useState(0);
  useLayoutEffect(() => {
    const list = listRef.current;
    const area = scrollArea();
    if (!enabled || !list || !area) {
      return undefined;
    }
    const measure = () =>
      setMargin(list.getBoundingClientRect().top - area.getBoundingClientRect().top + area.scrollTop);
    measure();
    if (typeof ResizeObserver === 'undefined') {
      return undefined;
    }
    const observer = new ResizeObserver(measure);
    observer.observe(area.firstElementChild ?? area);
    return () => observer.disconnect();
  }, [listRef, enabled]);
  return margin;
}

// Rows of a list inside the content area: all of them up to the threshold, else only those in view.
// `focusItem(index)` scrolls a row into the page and focuses the element marked with that index.
export function useListScroll({ listRef, rowCount, rowHeight, gap = 0, itemCount }) {
  const virtual = itemCount > virtualThreshold;
  const scrollMargin = useScrollMargin(listRef, virtual);
  // The virtualizer is mutable by design; nothing here relies on memoising it.
  // eslint-disable-next-line react-hooks/incompatible-library
  const virtualizer = useVirtualizer({
    count: virtual ? rowCount : 0,
    getScrollElement: scrollArea,
    estimateSize: () => rowHeight,
    gap,
    overscan: 2,
    scrollMargin,
  });
  const lastRowHeight = useRef(rowHeight);
  useEffect(() => {
    if (lastRowHeight.current !== rowHeight) {
      lastRowHeight.current = rowHeight;
      virtualizer.measure();
    }
  }, [rowHeight, virtualizer]);

  const [focusTarget, setFocusTarget] = useState(undefined);
  // Runs after every render until the target row is in the page (a scroll may bring it later);
  // it sets state only once it has focused it.
  // eslint-disable-next-line react-hooks/exhaustive-deps
  useEffect(() => {
    if (focusTarget === undefined) {
      return;
    }
    const element = listRef.current?.querySelector(`[data-index="${focusTarget}"]`);
    if (element) {
      element.focus({ preventScroll: virtual });
      setFocusTarget(undefined);
    }
  });

  const focusItem = useCallback(
    (index, row) => {
      if (virtual) {
        virtualizer.scrollToIndex(row, { align: 'auto' });
      }
      setFocusTarget(index);
    },
    [virtual, virtualizer],
  );

  const rows = virtual
    ? virtualizer.getVirtualItems().map((item) => ({ index: item.index, start: item.start - scrollMargin }))
    : Array.from({ length: rowCount }, (_, index) => ({ index, start: undefined }));
  const totalHeight = virtual ? virtualizer.getTotalSize() : undefined;
  return { virtual, rows, totalHeight, focusItem };
}

// Arrow keys, Home and End move through a list of `count` items laid out in `columns` columns.
export function nextIndex(key, index, count, columns) {
  const moves = {
    ArrowLeft: index - 1,
    ArrowRight: index + 1,
    ArrowUp: index - columns,
    ArrowDown: index + columns,
    Home: 0,
    End: count - 1,
  };
  if (!(key in moves)) {
    return undefined;
  }
  const next = moves[key];
  return next >= 0 && next < count ? next : index;
}
