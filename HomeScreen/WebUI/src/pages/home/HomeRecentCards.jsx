import { useMemo, useRef } from 'react';
import CardGrid from '../../components/cards/CardGrid.jsx';
import MoreCard from '../../components/cards/MoreCard.jsx';
import { useCardWidth } from '../../components/cards/useCardWidth.js';
import { useTranslate } from '../../components/useTranslate.js';
import { ProjectTooltip } from '../recent/ProjectTooltip.jsx';
import { RecentProjectCard, useCardTexts } from '../recent/RecentProjectCard.jsx';
import { useProjectTooltip } from '../recent/useProjectTooltip.js';

const tooltipId = 'home-recent-tooltip';

// The first three recent projects in host order in one row, then the way to the Recent page.
export function HomeRecentCards({ projects, selection, handlers, onMore }) {
  const t = useTranslate();
  const cardWidth = useCardWidth();
  const containerRef = useRef(null);
  const tooltip = useProjectTooltip(containerRef, 'card');
  const texts = useCardTexts();
  const selected = new Set(selection.selection);
  const shownPath = selection.selected.length === 1 ? selection.selected[0].path : undefined;
  const cardHandlers = useMemo(
    () => ({
      ...handlers,
      pointerEnter: tooltip.enter,
      pointerLeave: tooltip.leave,
    }),
    [handlers, tooltip.enter, tooltip.leave],
  );
  const first = projects.slice(0, 3);
  return (
    <div
      ref={containerRef}
      className="relative"
      role="grid"
      aria-label={t('home_recent_title') || 'Recent projects'}
      aria-multiselectable="true"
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
            position={index + 1}
            tooltipId={tooltip.shown?.project === project ? tooltipId : undefined}
          />
        ))}
      </CardGrid>
      <ProjectTooltip id={tooltipId} shown={tooltip.shown} />
    </div>
  );
}
