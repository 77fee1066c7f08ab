import { useCallback, useLayoutEffect, useRef, useState } from 'react';
import { useHostBridge } from '../../bridge/useHostBridge.js';

// Where the focus goes once the project at `index` of `before` was removed or moved away: to the
// first project after it that `after` still holds, else the last one before it.
export function nextPlace(before, index, after) {
  const places = new Map(after.map((project, at) => [project.path, at]));
  const focused = before[index]?.path;
  for (let at = index + 1; at < before.length; at += 1) {
    if (places.has(before[at].path) && before[at].path !== focused) {
      return places.get(before[at].path);
    }
  }
  for (let at = Math.min(index, before.length) - 1; at >= 0; at -= 1) {
    if (places.has(before[at].path)) {
      return places.get(before[at].path);
    }
  }
  return Math.min(index, after.length - 1);
}

// The one tab stop of a list of projects (the item at `current` has tabindex 0, the others -1),
// and where the focus goes when the list changes under it: when the focused project is removed
// or moves away (pinned to the top), the focus goes on to the project that followed it, never to
// the document's body. `items` is the displayed list; `focusAt(index)` focuses an item.
export function useRovingFocus({ listRef, items, focusAt }) {
  const [focusIndex, setFocusIndex] = useState(0);
  const count = items.length;
  const current = Math.min(focusIndex, Math.max(0, count - 1));
  // Whether the focus is (or was, until its element went) inside the list.
  const inList = useRef(false);

  const bridge = useHostBridge();
  const onFocus = useCallback(
    (event) => {
      inList.current = true;
      // Orca in WebKitGTK says nothing when a table cell or row takes the focus, whatever its
      // name; the host's announcer speaks the project the focus reached.
      const item = event?.target;
      const name = item instanceof Element && item.dataset.index !== undefined ? item.getAttribute('aria-label') : null;
      if (name) {
        bridge.announce(name, 'polite');
      }
    },
    [bridge],
  );
  const onBlur = useCallback(
    (event) => {
      const next = event.relatedTarget;
      if (next instanceof Element) {
        inList.current = listRef.current?.contains(next) ?? false;
        return;
      }
      // No new target: either the element left the page (the focus is to be put back) or the
      // user left the list for nothing focusable or another window.
      const left = event.target;
      setTimeout(() => {
        if (left.isConnected && document.activeElement !== left) {
          inList.current = false;
        }
      }, 0);
    },
    [listRef],
  );

  // Also runs when the tab stop moves: then the focus is already on its way there.
  const previous = useRef({ items, current });
  useLayoutEffect(() => {
    const before = previous.current;
    previous.current = { items, current };
    const list = listRef.current;
    if (!inList.current || !list || items.length === 0 || before.items === items) {
      return;
    }
    const active = document.activeElement;
    const lost = !active || active === document.body || !active.isConnected;
    const moved =
      !lost &&
      list.contains(active) &&
      active.dataset?.index !== undefined &&
      Number(active.dataset.index) !== before.current;
    if (lost || moved) {
      const index = nextPlace(before.items, before.current, items);
      setFocusIndex(index);
      focusAt(index);
    }
  }, [items, current, focusAt, listRef]);

  return { current, setFocusIndex, onFocus, onBlur };
}
