import { usePresentedProject } from '../../presentation/usePresentedProject.js';
import { joinClassNames } from '../../components/joinClassNames.js';
import { useTranslate } from '../../components/useTranslate.js';
import { AccessibleMarks, ProjectExtraActions, UnreachableMark } from './ProjectExtraActions.jsx';
import { ProjectPicture } from './ProjectPicture.jsx';
import { RemoveProjectButton } from './RemoveProjectButton.jsx';
import { cardTitle, localDate, projectTone } from './projectTexts.js';

export const cardTextHeight = 88;

export function pictureHeight(cardWidth) {
  return Math.round(cardWidth * 0.62);
}

export function cardHeight(cardWidth) {
  return pictureHeight(cardWidth) + cardTextHeight;
}

// The texts every card shows, looked up once per grid.
export function useCardTexts() {
  const t = useTranslate();
  return { missing: t('recent_is_missing_not_available'), open: t('recent_open_project') || 'Open' };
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
  return (
    <div
      role="gridcell"
      aria-selected={selected}
      aria-disabled={project.isMissing || undefined}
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
          <button
            type="button"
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
      {handlers.extras && (
        <span className="absolute bottom-2 right-2 z-10">
          <ProjectExtraActions project={project} extras={handlers.extras} alwaysShown={selected} />
        </span>
      )}
      <div className={joinClassNames(['flex flex-col gap-1 px-1', projectTone(project)])}>
        <span className="recent-card-title font-semibold [overflow-wrap:anywhere]">{cardTitle(view.name)}</span>
        <span className="text-xs">{localDate(project.date)}</span>
        {handlers.extras && <UnreachableMark project={project} extras={handlers.extras} />}
        {handlers.extras && <AccessibleMarks project={project} extras={handlers.extras} />}
      </div>
    </div>
  );
}
