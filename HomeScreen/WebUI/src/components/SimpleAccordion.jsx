import { Children, useEffect, useId, useMemo, useRef, useState } from 'react';
import { useHostBridge } from '../bridge/useHostBridge.js';
import { ArrowIcon } from './Icons.jsx';
import { joinClassNames } from './joinClassNames.js';
import { usePromise } from './usePromise.js';

const overflowDelayMs = 1000;

export function accordionStorageKey(uniqueId) {
  return `accordion-${encodeURIComponent(uniqueId)}`;
}

// true/false for a stored state, undefined when the section was never toggled.
function readStoredOpen(uniqueId) {
  try {
    const stored = localStorage.getItem(accordionStorageKey(uniqueId));
    return stored === null ? undefined : stored === 'open';
  } catch {
    return undefined;
  }
}

function storeOpen(uniqueId, open) {
  try {
    localStorage.setItem(accordionStorageKey(uniqueId), open ? 'open' : 'closed');
  } catch {
    // Storage may be unavailable; the section still works for this document.
  }
}

// Nothing to show: no child, only empty texts, or only false/null/undefined ({cond && <X />}).
function isEmptyContent(children) {
  return Children.toArray(children).every((child) => child === '');
}

// A collapsible page section whose open state is kept in the local storage.
export function SimpleAccordion({
  title,
  children,
  isBorderless = false,
  position = 'right',
  isTitleUpper = false,
  defaultClosed = false,
  uniqueId,
  accordionKey,
}) {
  const [storedOpen, setStoredOpen] = useState(() => readStoredOpen(uniqueId));
  const [clipped, setClipped] = useState(false);
  const timer = useRef(undefined);
  const contentId = useId();
  const bridge = useHostBridge();
  const visiblePromise = useMemo(() => bridge.isAccordionVisible(accordionKey), [bridge, accordionKey]);
  const visible = usePromise(visiblePromise);

  useEffect(() => () => clearTimeout(timer.current), []);

  // Until the user or a stored state decides, the section follows defaultClosed.
  const open = storedOpen ?? !defaultClosed;

  if (visible.status !== 'fulfilled' || visible.value !== true || isEmptyContent(children)) {
    return null;
  }

  const toggle = () => {
    clearTimeout(timer.current);
    setClipped(true);
    if (!open) {
      // Let popovers inside escape again once the opening transition is over.
      timer.current = setTimeout(() => setClipped(false), overflowDelayMs);
    }
    setStoredOpen(!open);
    storeOpen(uniqueId, !open);
  };

  const arrow = (
    <span className={joinClassNames(['inline-flex transition-transform duration-500', open ? 'rotate-90' : ''])}>
      <ArrowIcon />
    </span>
  );

  return (
    <form onSubmit={(event) => event.preventDefault()} className="w-full">
      <div
        className={joinClassNames([
          'relative w-full rounded-box',
          isBorderless ? '' : 'border border-primary',
          clipped ? 'overflow-hidden' : 'overflow-visible',
        ])}
        data-open={open ? 'true' : 'false'}
      >
        {/* The header is a heading holding the button: Enter and Space toggle like a click. */}
        <h2 className="m-0">
          <button
            type="button"
            className={joinClassNames([
              'flex min-h-[3.75rem] w-full cursor-pointer items-center gap-3 rounded-box p-6 text-left',
              'text-[12px] font-medium focus-visible:outline focus-visible:outline-2',
              'focus-visible:-outline-offset-2 focus-visible:outline-[var(--hs-focus)]',
              isTitleUpper ? 'uppercase' : '',
              position === 'left' ? '' : 'justify-between',
            ])}
            aria-expanded={open}
            aria-controls={contentId}
            onClick={toggle}
          >
            {position === 'left' && arrow}
            <span>{title}</span>
            {position !== 'left' && arrow}
          </button>
        </h2>
        <div
          id={contentId}
          className={joinClassNames([
            'transition-all duration-300',
            open ? 'py-4 opacity-100' : 'pointer-events-none h-0 overflow-hidden opacity-0',
          ])}
          inert={!open}
        >
          {children}
        </div>
      </div>
    </form>
  );
}
