import { useCallback, useLayoutEffect, useMemo, useRef } from 'react';
import CardGrid from '../../components/cards/CardGrid.jsx';
import MoreCard from '../../components/cards/MoreCard.jsx';
import { useCardWidth } from '../../components/cards/useCardWidth.js';
import { useTranslate } from '../../components/useTranslate.js';
import { ProjectTooltip } from '../../features/recent-projects/ProjectTooltip.jsx';
import { RecentProjectCard, useCardTexts } from '../../features/recent-projects/RecentProjectCard.jsx';
import { gridMove } from '../../features/recent-projects/keyboardMoves.js';
import { useProjectTooltip } from '../../features/recent-projects/useProjectTooltip.js';
import { useRovingFocus } from '../../features/recent-projects/useRovingFocus.js';

const tooltipId = 'home-recent-tooltip';
const moreStop = '#more';

// The first three recent projects in host order in one row, then the way to the Recent page. The
// row is one tab stop; the arrows, Home and End move along the cards and the way to Recent.
export function HomeRecentCards({ projects, selection, handlers, onMore }) {
  const t = useTranslate();
  const cardWidth = useCardWidth();
  const containerRef = useRef(null);
  const tooltip = useProjectTooltip(containerRef, 'card');
  const texts = useCardTexts();
  const selected = new Set(selection.selection);
  const shownPath = selection.selected.length === 1 ? selection.selected[0].path : undefined;
  const first = useMemo(() => projects.slice(0, 3), [projects]);
  // The cards, then the way to Recent, in the roving order (the grid may show fewer cards).
  const stops = useMemo(() => [...first, { path: moreStop }], [first]);
  const shownStops = () => [...(containerRef.current?.querySelectorAll('[data-index]') ?? [])];
  const focusAt = useCallback((index) => {
    const all = [...(containerRef.current?.querySelectorAll('[data-index]') ?? [])];
    (all.find((element) => Number(element.dataset.index) === index) ?? all[all.length - 1])?.focus();
  }, []);
  const roving = useRovingFocus({ listRef: containerRef, items: stops, focusAt });
  const { current, setFocusIndex } = roving;
  // A narrow window may leave out the card that holds the tab stop: the way to Recent takes it.
  useLayoutEffect(() => {
    if (!containerRef.current?.querySelector('[data-index][tabindex="0"]')) {
      setFocusIndex(first.length);
    }
  });
  const onKeyDown = (event) => {
    const all = shownStops();
    const at = all.indexOf(event.target);
    const next = at < 0 || event.altKey ? undefined : gridMove(event.key, at, all.length, all.length);
    if (next !== undefined) {
      event.preventDefault();
      setFocusIndex(Number(all[next].dataset.index));
      all[next].focus();
    }
  };
  const cardHandlers = useMemo(
    () => ({
      ...handlers,
      pointerEnter: tooltip.enter,
      pointerLeave: tooltip.leave,
    }),
    [handlers, tooltip.enter, tooltip.leave],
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
      onKeyDown={onKeyDown}
    >
      <CardGrid
        id="recent-project-card"
        columns
        more={
          <div role="gridcell">
            <MoreCard
              id="home-recent-more"
              label={t('home_recent_more_title')}
              onClick={onMore}
              tabIndex={current === first.length ? 0 : -1}
              data-index={first.length}
              onFocus={() => setFocusIndex(first.length)}
            />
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
