import { useEffect, useRef, useState } from 'react';
import { joinClassNames } from '../../../components/joinClassNames.js';
import { usePresentedProject } from '../../presentation/usePresentedProject.js';
import { commandsFor } from './projectCommands.js';
import { useRecentActions } from './recentActionsContext.js';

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
// the host offers them. Clicks stay here: they never select or open the project. The menu closes
// on Escape (the focus goes back to its button), on Tab and on a press anywhere beside it.
export function ProjectRecentActions({ project, alwaysShown }) {
  const recentActions = useRecentActions();
  const [menuOpen, setMenuOpen] = useState(false);
  const menuRef = useRef(null);
  const buttonRef = useRef(null);
  const itemsRef = useRef([]);
  const entries = commandsFor(project, recentActions.commands);
  const pinned = recentActions.isPinned(project);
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
    // Escape closes the menu wherever the focus is (a press beside it may have left it there).
    const onKeyDown = (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        const inside = menuRef.current?.contains(document.activeElement);
        setMenuOpen(false);
        if (inside || document.activeElement === document.body) {
          buttonRef.current?.focus();
        }
      }
    };
    itemsRef.current[0]?.focus();
    document.addEventListener('pointerdown', close, true);
    document.addEventListener('keydown', onKeyDown, true);
    return () => {
      document.removeEventListener('pointerdown', close, true);
      document.removeEventListener('keydown', onKeyDown, true);
    };
  }, [menuOpen]);

  const onMenuKey = (event) => {
    const index = itemsRef.current.indexOf(document.activeElement);
    const count = entries.length;
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const step = event.key === 'ArrowDown' ? 1 : count - 1;
      itemsRef.current[(index + step) % count]?.focus();
    } else if (event.key === 'Tab') {
      setMenuOpen(false);
    }
  };

  const run = (action) => (event) => {
    stop(event);
    setMenuOpen(false);
    action(project);
  };

  return (
    <span
      ref={menuRef}
      className="recent-actions relative inline-flex items-center gap-1"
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
        onClick={run(() => recentActions.setPinned([project], !pinned))}
      >
        <PinIcon filled={pinned} />
      </button>
      {entries.length > 0 && (
        <button
          ref={buttonRef}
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
      )}
      {menuOpen && entries.length > 0 && (
        <ul
          role="menu"
          aria-label={`More actions for ${name}`}
          className="menu menu-sm absolute right-0 top-full z-20 w-52 rounded-box bg-base-100 p-1 shadow"
          onKeyDown={onMenuKey}
        >
          {entries.map((entry, index) => (
            <li key={entry.key} role="none">
              <button
                type="button"
                role="menuitem"
                ref={(element) => {
                  itemsRef.current[index] = element;
                }}
                onClick={run(() => recentActions.run(entry, project))}
              >
                {entry.text}
              </button>
            </li>
          ))}
        </ul>
      )}
    </span>
  );
}

// A file on a folder that did not answer: neither missing nor known to be there.
export function UnreachableMark({ project, text }) {
  const recentActions = useRecentActions();
  if (!recentActions.enabled || !recentActions.unreachable.has(project.path)) {
    return null;
  }
  return (
    <span className="recent-unreachable badge badge-warning badge-sm" aria-hidden="true">
      {text}
    </span>
  );
}
