import { usePresentedProject } from '../../features/presentation/usePresentedProject.js';
import { memo, useCallback, useEffect, useMemo, useRef } from 'react';
import { joinClassNames } from '../../components/joinClassNames.js';
import { useTranslate } from '../../components/useTranslate.js';
import {
  ProjectRecentActions,
  UnreachableMark,
} from '../../features/recent-projects/recent-actions/ProjectRecentActions.jsx';
import { useRecentActions } from '../../features/recent-projects/recent-actions/recentActionsContext.js';
import { projectCellLabel, useCardTexts } from '../../features/recent-projects/RecentProjectCard.jsx';
import { ProjectTooltip } from '../../features/recent-projects/ProjectTooltip.jsx';
import { projectImages } from '../../features/recent-projects/ProjectPicture.jsx';
import { localDate, projectTone } from '../../features/recent-projects/projectTexts.js';
import { projectSize } from '../../features/recent-projects/projectSize.js';
import { RemoveProjectButton } from '../../features/recent-projects/RemoveProjectButton.jsx';
import { headerState } from '../../features/recent-projects/selection.js';
import { nextIndex, useListScroll } from './useListScroll.js';
import { useProjectTooltip } from '../../features/recent-projects/useProjectTooltip.js';
import { useRovingFocus } from '../../features/recent-projects/useRovingFocus.js';

const tooltipId = 'recent-table-tooltip';
export const tableRowHeight = 48;

function HeaderCheckbox({ state, onChange, label }) {
  const ref = useRef(null);
  useEffect(() => {
    if (ref.current) {
      ref.current.indeterminate = state === 'some';
    }
  }, [state]);
  return (
    <input
      ref={ref}
      type="checkbox"
      className="checkbox checkbox-sm"
      aria-label={label}
      checked={state === 'all'}
      aria-checked={state === 'some' ? 'mixed' : state === 'all'}
      onChange={(event) => onChange(event.target.checked)}
    />
  );
}

function ProjectRow({ project, index, selected, handlers, tabIndex, described, onFocus, texts }) {
  const t = useTranslate();
  // What the row shows: placeholders in presentation mode; the handlers get the project itself.
  const view = usePresentedProject()(project);
  const recentActions = useRecentActions();
  const image = projectImages(view)[0];
  const stop = (event) => event.stopPropagation();
  return (
    <tr
      aria-selected={selected}
      aria-label={projectCellLabel(view, project, recentActions, texts)}
      aria-rowindex={index + 2}
      aria-describedby={described ? tooltipId : undefined}
      tabIndex={tabIndex}
      data-index={index}
      data-path={project.path}
      className={joinClassNames([
        'recent-row group cursor-pointer select-none',
        selected ? 'recent-row-selected' : '',
        handlers.shownPath === project.path ? 'project show' : '',
        projectTone(project),
      ])}
      style={{ height: tableRowHeight }}
      onClick={(event) => handlers.click(project, event)}
      onDoubleClick={() => handlers.doubleClick(project)}
      onKeyDown={(event) => handlers.keyDown(project, event)}
      onPointerEnter={(event) => handlers.pointerEnter(project, event)}
      onPointerMove={handlers.pointerMove}
      onPointerLeave={handlers.pointerLeave}
      onFocus={onFocus}
    >
      <td className="w-10">
        {!project.isMissing && (
          <input
            type="checkbox"
            tabIndex={-1}
            aria-label={view.name}
            className={joinClassNames(['checkbox checkbox-sm', selected ? '' : 'opacity-0 group-hover:opacity-100'])}
            checked={selected}
            onChange={() => {}}
            onClick={(event) => {
              stop(event);
              handlers.click(project, { ctrlKey: true, metaKey: false, shiftKey: event.shiftKey });
            }}
            onDoubleClick={stop}
          />
        )}
      </td>
      <td>
        <span className="flex items-center gap-3">
          <span className="recent-row-thumb h-8 w-12 shrink-0 overflow-hidden rounded">
            {image && (
              <img
                src={image}
                alt=""
                aria-hidden="true"
                loading="lazy"
                decoding="async"
                draggable={false}
                className="h-8 w-12 object-cover"
              />
            )}
          </span>
          <span className="truncate font-semibold">{view.name}</span>
          {recentActions.enabled && <UnreachableMark project={project} text={texts.marks.unreachable} />}
        </span>
      </td>
      <td>{project.isMissing ? t('recent_is_missing_not_available_capital') : project.type}</td>
      <td className="recent-size whitespace-nowrap">{projectSize(project)}</td>
      <td className="whitespace-nowrap">{localDate(project.date)}</td>
      <td className={recentActions.enabled ? 'whitespace-nowrap text-right' : 'w-10'}>
        {recentActions.enabled && <ProjectRecentActions project={project} alwaysShown={selected} />}
        <RemoveProjectButton
          project={project}
          name={view.name}
          remove={handlers.remove}
          className="opacity-0 group-hover:opacity-100"
        />
      </td>
    </tr>
  );
}

// The Recent page's list view: a table with a tri-state header box; only the rows in view are in
// the page when the list is long, spacer rows keep the scroll height.
export const RecentTable = memo(function RecentTable({ projects, selection, shownPath, handlers, onSelectAll, label }) {
  const t = useTranslate();
  const listRef = useRef(null);
  const { virtual, rows, totalHeight, focusItem } = useListScroll({
    listRef,
    rowCount: projects.length,
    rowHeight: tableRowHeight,
    itemCount: projects.length,
  });
  const tooltip = useProjectTooltip(listRef, 'row');
  const texts = useCardTexts();
  const selected = useMemo(() => new Set(selection), [selection]);
  const focusAt = useCallback((index) => focusItem(index, index), [focusItem]);
  const roving = useRovingFocus({ listRef, items: projects, focusAt });
  const { current, setFocusIndex } = roving;
  const { enabled: withRecentActions } = useRecentActions();

  const rowHandlers = useMemo(
    () => ({
      ...handlers,
      shownPath,
      pointerEnter: tooltip.enter,
      pointerMove: tooltip.move,
      pointerLeave: tooltip.leave,
      keyDown: (project, event) => {
        const index = projects.indexOf(project);
        const next = nextIndex(event.key, index, projects.length, 1);
        if (
          next !== undefined &&
          event.key !== 'ArrowLeft' &&
          event.key !== 'ArrowRight' &&
          !(withRecentActions && (event.ctrlKey || event.metaKey || event.altKey))
        ) {
          event.preventDefault();
          setFocusIndex(next);
          focusItem(next, next);
          if (event.shiftKey && handlers.extend) {
            handlers.extend(project, projects[next]);
          }
          return;
        }
        handlers.keyDown(project, event);
      },
    }),
    [
      handlers,
      withRecentActions,
      shownPath,
      tooltip.enter,
      tooltip.move,
      tooltip.leave,
      projects,
      focusItem,
      setFocusIndex,
    ],
  );

  const top = virtual && rows.length > 0 ? rows[0].start : 0;
  const bottom = virtual && rows.length > 0 ? totalHeight - (rows[rows.length - 1].start + tableRowHeight) : 0;
  return (
    <div
      ref={listRef}
      className="relative w-full"
      onPointerLeave={tooltip.leave}
      onFocus={roving.onFocus}
      onBlur={roving.onBlur}
    >
      <table
        id="list-recent-files"
        role="grid"
        aria-multiselectable="true"
        aria-label={label}
        aria-rowcount={projects.length + 1}
        className="recent-table table w-full table-fixed"
      >
        <colgroup>
          <col className="w-10" />
          <col />
          <col className="w-48" />
          <col className="w-32" />
          <col className="w-36" />
          <col className={withRecentActions ? 'w-28' : 'w-12'} />
        </colgroup>
        <thead>
          <tr aria-rowindex={1}>
            <th scope="col">
              <HeaderCheckbox
                state={headerState(projects, selection)}
                onChange={onSelectAll}
                label="Select all projects"
              />
            </th>
            <th scope="col">{t('recent_table_name')}</th>
            <th scope="col">{t('recent_table_type')}</th>
            <th scope="col">{t('recent_table_size')}</th>
            <th scope="col">{t('recent_table_last')}</th>
            <th scope="col">
              <span className="sr-only">Remove</span>
            </th>
          </tr>
        </thead>
        <tbody>
          {top > 0 && (
            <tr aria-hidden="true" style={{ height: top }}>
              <td colSpan={6} className="p-0" />
            </tr>
          )}
          {rows.map((row) => {
            const project = projects[row.index];
            return (
              <ProjectRow
                key={project.path}
                project={project}
                index={row.index}
                selected={selected.has(project.path)}
                handlers={rowHandlers}
                tabIndex={row.index === current ? 0 : -1}
                described={tooltip.shown?.project === project}
                texts={texts}
                onFocus={() => setFocusIndex(row.index)}
              />
            );
          })}
          {bottom > 0 && (
            <tr aria-hidden="true" style={{ height: bottom }}>
              <td colSpan={6} className="p-0" />
            </tr>
          )}
        </tbody>
      </table>
      <ProjectTooltip id={tooltipId} shown={tooltip.shown} />
    </div>
  );
});
