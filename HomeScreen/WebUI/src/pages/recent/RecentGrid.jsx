import { memo, useCallback, useMemo, useRef } from 'react';
import { ProjectTooltip } from '../../features/recent-projects/ProjectTooltip.jsx';
import { RecentProjectCard, cardHeight, useCardTexts } from '../../features/recent-projects/RecentProjectCard.jsx';
import { cardGap, useCardWidth } from '../../components/cards/useCardWidth.js';
import { columnsFor } from './cardLayout.js';
import { useElementWidth } from './useElementWidth.js';
import { gridMove } from '../../features/recent-projects/keyboardMoves.js';
import { nextIndex, useListScroll } from './useListScroll.js';
import { useProjectTooltip } from '../../features/recent-projects/useProjectTooltip.js';
import { useRovingFocus } from '../../features/recent-projects/useRovingFocus.js';
import { useRecentActions } from '../../features/recent-projects/recent-actions/recentActionsContext.js';

const tooltipId = 'recent-grid-tooltip';

// The Recent page's cards, wrapping into as many columns as fit; only the rows in view are in the
// page when the list is long.
export const RecentGrid = memo(function RecentGrid({ projects, selection, shownPath, handlers, label }) {
  const listRef = useRef(null);
  const width = useElementWidth(listRef);
  const cardWidth = useCardWidth();
  // No cards before the width is known (measured before the first paint): cards laid out in one
  // column first would all be made again in their rows.
  const columns = columnsFor(width ?? 0, cardWidth);
  const rowCount = width === undefined ? 0 : Math.ceil(projects.length / columns);
  const { virtual, rows, totalHeight, focusItem } = useListScroll({
    listRef,
    rowCount,
    rowHeight: cardHeight(cardWidth),
    gap: cardGap,
    itemCount: projects.length,
  });
  const tooltip = useProjectTooltip(listRef, 'card');
  const texts = useCardTexts();
  const selected = useMemo(() => new Set(selection), [selection]);
  const focusAt = useCallback((index) => focusItem(index, Math.floor(index / columns)), [focusItem, columns]);
  const roving = useRovingFocus({ listRef, items: projects, focusAt });
  const { current, setFocusIndex } = roving;
  const { enabled: withRecentActions } = useRecentActions();

  const itemHandlers = useMemo(
    () => ({
      ...handlers,
      pointerEnter: tooltip.enter,
      pointerLeave: tooltip.leave,
      keyDown: (project, event) => {
        const index = projects.indexOf(project);
        const next = (withRecentActions ? gridMove : nextIndex)(event.key, index, projects.length, columns);
        if (next !== undefined && !(withRecentActions && (event.ctrlKey || event.metaKey || event.altKey))) {
          event.preventDefault();
          setFocusIndex(next);
          focusItem(next, Math.floor(next / columns));
          if (event.shiftKey && handlers.extend) {
            handlers.extend(project, projects[next]);
          }
          return;
        }
        handlers.keyDown(project, event);
      },
    }),
    [handlers, withRecentActions, tooltip.enter, tooltip.leave, projects, columns, focusItem, setFocusIndex],
  );

  // The tooltip is the grid's sibling: a grid may hold nothing but rows.
  return (
    <div
      ref={listRef}
      className="relative w-full"
      onPointerLeave={tooltip.leave}
      onFocus={roving.onFocus}
      onBlur={roving.onBlur}
    >
      <div
        id="grid-recent-files"
        role="grid"
        aria-multiselectable="true"
        aria-label={label}
        aria-rowcount={rowCount}
        className="relative w-full"
        style={virtual ? { height: totalHeight } : undefined}
      >
        <div className={virtual ? '' : 'flex flex-col'} style={virtual ? undefined : { gap: cardGap }}>
          {rows.map((row) => {
            const first = row.index * columns;
            const cards = projects.slice(first, first + columns);
            return (
              <div
                key={cards[0]?.path ?? row.index}
                role="row"
                aria-rowindex={row.index + 1}
                className={virtual ? 'absolute left-0 top-0 flex w-full' : 'flex w-full'}
                style={{ gap: cardGap, ...(virtual ? { transform: `translateY(${row.start}px)` } : {}) }}
              >
                {cards.map((project, column) => {
                  const index = first + column;
                  return (
                    <RecentProjectCard
                      key={project.path}
                      project={project}
                      width={cardWidth}
                      selected={selected.has(project.path)}
                      shown={shownPath === project.path}
                      handlers={itemHandlers}
                      texts={texts}
                      tabIndex={index === current ? 0 : -1}
                      position={column + 1}
                      tooltipId={tooltip.shown?.project === project ? tooltipId : undefined}
                      index={index}
                      onFocus={() => setFocusIndex(index)}
                    />
                  );
                })}
              </div>
            );
          })}
        </div>
      </div>
      <ProjectTooltip id={tooltipId} shown={tooltip.shown} />
    </div>
  );
});
