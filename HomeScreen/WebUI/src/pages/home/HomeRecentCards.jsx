import { useCallback, useMemo, useRef } from 'react';
import CardGrid from '../../components/cards/CardGrid.jsx';
import MoreCard from '../../components/cards/MoreCard.jsx';
import { useCardWidth } from '../../components/cards/useCardWidth.js';
import { useTranslate } from '../../components/useTranslate.js';
import { ProjectTooltip } from '../recent/ProjectTooltip.jsx';
import { RecentProjectCard, useCardTexts } from '../recent/RecentProjectCard.jsx';
import { gridMove } from '../recent/keyboardMoves.js';
import { useProjectTooltip } from '../recent/useProjectTooltip.js';
import { useRovingFocus } from '../recent/useRovingFocus.js';

const tooltipId = 'home-recent-tooltip';

// The first three recent projects in host order in one row, then the way to the Recent page. The
// cards are one tab stop; the arrows, Home and End move between them.
export function HomeRecentCards({ projects, selection, handlers, onMore }) {
  const t = useTranslate();
  const cardWidth = useCardWidth();
  const containerRef = useRef(null);
  const tooltip = useProjectTooltip(containerRef, 'card');
  const texts = useCardTexts();
  const selected = new Set(selection.selection);
  const shownPath = selection.selected.length === 1 ? selection.selected[0].path : undefined;
  const first = useMemo(() => projects.slice(0, 3), [projects]);
  const focusAt = useCallback((index) => containerRef.current?.querySelector(`[data-index="${index}"]`)?.focus(), []);
  const roving = useRovingFocus({ listRef: containerRef, items: first, focusAt });
  const { current, setFocusIndex } = roving;
  const cardHandlers = useMemo(
    () => ({
      ...handlers,
      pointerEnter: tooltip.enter,
      pointerLeave: tooltip.leave,
      keyDown: (project, event) => {
        const index = first.indexOf(project);
        const next = gridMove(event.key, index, first.length, first.length);
        if (next !== undefined && event.target === event.currentTarget && !event.altKey) {
          event.preventDefault();
          setFocusIndex(next);
          focusAt(next);
          return;
        }
        handlers.keyDown(project, event);
      },
    }),
    [handlers, tooltip.enter, tooltip.leave, first, focusAt, setFocusIndex],
  );
  return (
    <div
      ref={containerRef}
      className="relative"
      role="grid"
      aria-label={t('home_recent_title') || 'Recent projects'}
      aria-multiselectable="true"
      onFocus={roving.onFocus}
      onBlur={roving.onBlur}
    >
      <CardGrid
        id="recent-project-card"
        columns
        more={
          <div role="gridcell">
            <MoreCard id="home-recent-more" label={t('home_recent_more_title')} onClick={onMore} />
          </div>
        }
        role="row"
      >
        {first.map((project, index) => (
          <RecentProjectCard
            key={project.path}
            project={project}
            width={cardWidth}
            selected={selected.has(project.path)}
            shown={shownPath === project.path}
            handlers={cardHandlers}
            texts={texts}
            index={index}
            tabIndex={index === current ? 0 : -1}
            onFocus={() => setFocusIndex(index)}
            position={index + 1}
            tooltipId={tooltip.shown?.project === project ? tooltipId : undefined}
          />
        ))}
      </CardGrid>
      <ProjectTooltip id={tooltipId} shown={tooltip.shown} />
    </div>
  );
}
