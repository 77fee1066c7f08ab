import { useEffect, useRef, useState } from 'react';
import { joinClassNames } from '../../components/joinClassNames.js';
import { usePresentedProject } from '../../presentation/usePresentedProject.js';

function PinIcon({ filled }) {
  return (
    <svg viewBox="0 0 16 16" className="h-3.5 w-3.5" aria-hidden="true" focusable="false">
      <path
        d="M5 1h6l-1 5 3 3H9.5L8 15l-1.5-6H3l3-3z"
        fill={filled ? 'currentColor' : 'none'}
        stroke="currentColor"
        strokeWidth="1.3"
        strokeLinejoin="round"
      />
    </svg>
  );
}

// Shown while the pointer is over the card or row, or the keyboard focus is on it.
const hiddenUntilUsed = 'opacity-0 focus-visible:opacity-100 group-hover:opacity-100 group-focus-visible:opacity-100';

// The pin toggle and the menu of a recent card or row (file manager, copy path), shown only when
// the host offers them. Clicks stay here: they never select or open the project.
export function ProjectExtraActions({ project, extras, alwaysShown }) {
  const [menuOpen, setMenuOpen] = useState(false);
  const menuRef = useRef(null);
  const pinned = extras.isPinned(project);
  // Labels name what the card shows: a placeholder in presentation mode.
  const { name } = usePresentedProject()(project);
  const stop = (event) => event.stopPropagation();

  useEffect(() => {
    if (!menuOpen) {
      return undefined;
    }
    const close = (event) => {
      if (!menuRef.current?.contains(event.target)) {
        setMenuOpen(false);
      }
    };
    document.addEventListener('pointerdown', close);
    return () => document.removeEventListener('pointerdown', close);
  }, [menuOpen]);

  const run = (action) => (event) => {
    stop(event);
    setMenuOpen(false);
    action(project);
  };

  return (
    <span
      ref={menuRef}
      className="recent-extra-actions relative inline-flex items-center gap-1"
      onClick={stop}
      onDoubleClick={stop}
      onKeyDown={stop}
    >
      <button
        type="button"
        tabIndex={-1}
        aria-pressed={pinned}
        aria-label={`${pinned ? 'Unpin' : 'Pin'} ${name}`}
        className={joinClassNames([
          'recent-pin btn btn-ghost btn-xs btn-square',
          pinned || alwaysShown || menuOpen ? '' : hiddenUntilUsed,
        ])}
        onClick={run(() => extras.setPinned([project], !pinned))}
      >
        <PinIcon filled={pinned} />
      </button>
      <button
        type="button"
        tabIndex={-1}
        aria-haspopup="menu"
        aria-expanded={menuOpen}
        aria-label={`More actions for ${name}`}
        className={joinClassNames([
          'recent-menu-button btn btn-ghost btn-xs btn-square',
          alwaysShown || menuOpen ? '' : hiddenUntilUsed,
        ])}
        onClick={(event) => {
          stop(event);
          setMenuOpen((open) => !open);
        }}
      >
        <span aria-hidden="true">⋯</span>
      </button>
      {menuOpen && (
        <ul role="menu" className="menu menu-sm absolute right-0 top-full z-20 w-52 rounded-box bg-base-100 p-1 shadow">
          {!project.isMissing && (
            <li role="none">
              <button type="button" role="menuitem" onClick={run(extras.showInFileManager)}>
                Show in file manager
              </button>
            </li>
          )}
          <li role="none">
            <button type="button" role="menuitem" onClick={run(extras.copyPath)}>
              Copy path
            </button>
          </li>
        </ul>
      )}
    </span>
  );
}

// A file on a folder that did not answer: neither missing nor known to be there.
export function UnreachableMark({ project, extras }) {
  if (!extras.enabled || !extras.unreachable.has(project.path)) {
    return null;
  }
  return (
    <span className="recent-unreachable badge badge-warning badge-sm" aria-hidden="true">
      Unreachable
    </span>
  );
}

// Read after the visible name and date (a card's or row's name comes from its content).
export function AccessibleMarks({ project, extras }) {
  return <span className="recent-accessible-marks sr-only">{`, ${extras.accessibleMarks(project)}`}</span>;
}
