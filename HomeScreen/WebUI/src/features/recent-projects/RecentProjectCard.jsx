import { usePresentedProject } from '../presentation/usePresentedProject.js';
import { joinClassNames } from '../../components/joinClassNames.js';
import { useLabel } from '../../components/useLabel.js';
import { useTranslate } from '../../components/useTranslate.js';
import { ProjectRecentActions, UnreachableMark } from './recent-actions/ProjectRecentActions.jsx';
import { useRecentActions } from './recent-actions/recentActionsContext.js';
import { ProjectPicture } from './ProjectPicture.jsx';
import { RemoveProjectButton } from './RemoveProjectButton.jsx';
import { cardTitle, localDate, projectLabel, projectTone } from './projectTexts.js';

export const cardTextHeight = 88;

export function pictureHeight(cardWidth) {
  return Math.round(cardWidth * 0.62);
}

export function cardHeight(cardWidth) {
  return pictureHeight(cardWidth) + cardTextHeight;
}

// The texts every card or row shows, and the words of its accessible name, looked up once per list.
export function useCardTexts() {
  const t = useTranslate();
  const label = useLabel();
  return {
    missing: t('recent_is_missing_not_available'),
    open: t('recent_open_project') || 'Open',
    marks: {
      missing: label('recent_is_missing_not_available'),
      recovery: label('recovery_file'),
      unreachable: label('recent_unreachable'),
      pinned: label('recent_pinned'),
    },
  };
}

// What a screen reader hears of a card or row: its own name, never the buttons inside.
export function projectCellLabel(view, project, recentActions, texts) {
  return projectLabel(view, project, recentActions.enabled ? recentActions.marksOf(project) : {}, texts.marks);
}

// A recent project as a card. `handlers` come from the page (clicks, keys, tooltip); the card
// only tells which project they concern.
export function RecentProjectCard({
  project,
  width,
  selected,
  shown,
  handlers,
  tabIndex = 0,
  tooltipId,
  position,
  index,
  onFocus,
  texts,
}) {
  const stop = (event) => event.stopPropagation();
  // What the card shows: placeholders in presentation mode; the handlers get the project itself.
  const view = usePresentedProject()(project);
  const recentActions = useRecentActions();
  return (
    <div
      role="gridcell"
      aria-selected={selected}
      aria-label={projectCellLabel(view, project, recentActions, texts)}
      aria-colindex={position}
      aria-describedby={tooltipId}
      tabIndex={tabIndex}
      data-path={project.path}
      data-index={index}
      className={joinClassNames([
        'recent-card group relative flex cursor-pointer select-none flex-col gap-2 rounded-box p-2',
        selected ? 'recent-card-selected' : '',
        shown ? 'project show' : '',
      ])}
      style={{ width, height: cardHeight(width) }}
      onClick={(event) => handlers.click(project, event)}
      onDoubleClick={() => handlers.doubleClick(project)}
      onKeyDown={(event) => handlers.keyDown(project, event)}
      onPointerEnter={(event) => handlers.pointerEnter(project, event)}
      onPointerLeave={handlers.pointerLeave}
      onFocus={onFocus}
    >
      <div className="relative">
        <ProjectPicture
          project={view}
          missingText={texts.missing}
          className="bg-base-300"
          style={{ height: pictureHeight(width) - 16 }}
        />
        {shown && !project.isMissing && (
          // Not a second tab stop in the list: Enter on the card opens it.
          <button
            type="button"
            tabIndex={-1}
            className="btn btn-primary btn-sm absolute bottom-2 right-2"
            onClick={(event) => {
              stop(event);
              handlers.open([project]);
            }}
            onDoubleClick={stop}
          >
            {texts.open}
          </button>
        )}
      </div>
      <RemoveProjectButton
        project={project}
        name={view.name}
        remove={handlers.remove}
        className={joinClassNames([
          'absolute right-1 top-1 z-10',
          selected ? '' : 'opacity-0 focus-visible:opacity-100 group-hover:opacity-100',
        ])}
      />
      {recentActions.enabled && (
        <span className="absolute bottom-2 right-2 z-10">
          <ProjectRecentActions project={project} alwaysShown={selected} />
        </span>
      )}
      <div className={joinClassNames(['flex flex-col gap-1 px-1', projectTone(project)])}>
        <span className="recent-card-title font-semibold [overflow-wrap:anywhere]">{cardTitle(view.name)}</span>
        <span className="text-xs">{localDate(project.date)}</span>
        {recentActions.enabled && <UnreachableMark project={project} text={texts.marks.unreachable} />}
      </div>
    </div>
  );
}
