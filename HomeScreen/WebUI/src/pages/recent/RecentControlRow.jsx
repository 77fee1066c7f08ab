import { memo, useEffect, useId, useRef, useState } from 'react';
import { joinClassNames } from '../../components/joinClassNames.js';
import { useTranslate } from '../../components/useTranslate.js';
import {
  ChevronIcon,
  DirectionIcon,
  GearIcon,
  GridIcon,
  ListIcon,
  MagnifierIcon,
  TickIcon,
} from '../../features/recent-projects/RecentIcons.jsx';
import { useFilterAfterPaint } from './useFilterAfterPaint.js';

const menuOrder = ['name', 'last', 'size', 'type'];

function SortMenu({ sortKey, onSortKey }) {
  const t = useTranslate();
  const [open, setOpen] = useState(false);
  const menuId = useId();
  const rootRef = useRef(null);
  const itemsRef = useRef([]);

  useEffect(() => {
    if (!open) {
      return undefined;
    }
    const index = menuOrder.indexOf(sortKey);
    itemsRef.current[index >= 0 ? index : 0]?.focus();
    const onPointerDown = (event) => {
      if (!rootRef.current?.contains(event.target)) {
        setOpen(false);
      }
    };
    document.addEventListener('pointerdown', onPointerDown);
    return () => document.removeEventListener('pointerdown', onPointerDown);
  }, [open, sortKey]);

  const close = () => {
    setOpen(false);
    rootRef.current?.querySelector('#sortBy')?.focus();
  };
  const onMenuKey = (event) => {
    const index = itemsRef.current.indexOf(document.activeElement);
    if (event.key === 'Escape') {
      event.preventDefault();
      close();
    } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      event.preventDefault();
      const step = event.key === 'ArrowDown' ? 1 : menuOrder.length - 1;
      itemsRef.current[(index + step) % menuOrder.length]?.focus();
    } else if (event.key === 'Tab') {
      setOpen(false);
    }
  };

  return (
    <div ref={rootRef} className="relative">
      <button
        id="sortBy"
        type="button"
        className="btn btn-ghost btn-sm gap-1 font-semibold"
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={menuId}
        onClick={() => setOpen((wasOpen) => !wasOpen)}
      >
        {t(`recent_sort_${sortKey}`)}
        <ChevronIcon />
      </button>
      {open && (
        <ul
          id={menuId}
          role="menu"
          aria-labelledby="sortBy"
          onKeyDown={onMenuKey}
          className="menu absolute right-0 z-30 mt-1 w-56 rounded-box bg-base-100 p-2 shadow-lg"
        >
          {menuOrder.map((key, index) => (
            <li key={key} role="none">
              <button
                id={`sort-by-${key}`}
                type="button"
                role="menuitemradio"
                aria-checked={key === sortKey}
                ref={(element) => {
                  itemsRef.current[index] = element;
                }}
                className="flex justify-between"
                onClick={() => {
                  onSortKey(key);
                  close();
                }}
              >
                {t(`recent_sort_${key}`)}
                <span className={key === sortKey ? '' : 'invisible'}>
                  <TickIcon />
                </span>
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

// The filter box keeps what is typed itself: a keystroke renders only the box, and the page gets
// the text once the keystroke is on screen.
function FilterBox({ onFilterText }) {
  const t = useTranslate();
  const inputRef = useRef(null);
  const [text, setText] = useState('');
  const handOn = useFilterAfterPaint(onFilterText);
  return (
    <label className="recent-filter input input-bordered flex w-80 max-w-full items-center gap-2">
      <button
        type="button"
        tabIndex={-1}
        aria-hidden="true"
        className="text-base-content/70"
        onClick={() => inputRef.current?.focus()}
      >
        <MagnifierIcon />
      </button>
      <input
        ref={inputRef}
        id="recent_search_input"
        type="search"
        className="grow"
        autoComplete="off"
        placeholder={t('recent_filter')}
        aria-label={t('recent_filter') || 'Filter'}
        value={text}
        onChange={(event) => {
          setText(event.target.value);
          handOn(event.target.value);
        }}
      />
    </label>
  );
}

// The Recent page's sticky row: filter box, view switch, sort drop-down, direction and settings.
export const RecentControlRow = memo(function RecentControlRow({
  empty,
  onFilterText,
  viewMode,
  onViewMode,
  sortKey,
  onSortKey,
  direction,
  onToggleDirection,
  onShowSettings,
}) {
  const t = useTranslate();
  const descText = t(`recent_sort_${sortKey}_desc`);
  return (
    <div
      id="recent-control-row"
      inert={empty}
      aria-disabled={empty || undefined}
      className={joinClassNames([
        'sticky top-0 z-20 flex flex-wrap items-center justify-between gap-4 bg-base-100 py-4',
        empty ? 'pointer-events-none opacity-50' : '',
      ])}
    >
      <FilterBox onFilterText={onFilterText} />
      <div className="flex items-center gap-2">
        <div className="join" role="group" aria-label="View">
          <button
            id="recent-grid-view-on"
            type="button"
            aria-pressed={viewMode === 'grid'}
            aria-label="Grid view"
            className={joinClassNames(['btn btn-sm join-item', viewMode === 'grid' ? 'btn-primary' : 'btn-ghost'])}
            onClick={() => onViewMode('grid')}
          >
            <GridIcon />
          </button>
          <button
            id="recent-list-view-on"
            type="button"
            aria-pressed={viewMode === 'list'}
            aria-label="List view"
            className={joinClassNames(['btn btn-sm join-item', viewMode === 'list' ? 'btn-primary' : 'btn-ghost'])}
            onClick={() => onViewMode('list')}
          >
            <ListIcon />
          </button>
        </div>
        <span className="ml-4 text-sm">{t('recent_sort')}</span>
        <SortMenu sortKey={sortKey} onSortKey={onSortKey} />
        <button
          id="recent-sort-direction"
          type="button"
          className="btn btn-ghost btn-sm"
          aria-pressed={direction === 'desc'}
          aria-label={descText || 'Reverse order'}
          title={descText || undefined}
          onClick={onToggleDirection}
        >
          <DirectionIcon up={direction === 'asc'} />
        </button>
        <button
          id="show-settings-button"
          type="button"
          className="btn btn-ghost btn-sm"
          aria-label="Settings"
          aria-haspopup="dialog"
          onClick={onShowSettings}
        >
          <GearIcon />
        </button>
      </div>
    </div>
  );
});
