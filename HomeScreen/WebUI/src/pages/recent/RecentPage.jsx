import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useDocumentTitle } from '../../components/useDocumentTitle.js';
import { useHostData } from '../../components/useHostData.js';
import { messageHandler, useMessageListener } from '../../components/useMessageListener.js';
import { useSidePanel } from '../../components/SidePanelContext.js';
import { useTranslate } from '../../components/useTranslate.js';
import { ProjectButtons } from '../../features/recent-projects/ProjectButtons.jsx';
import { OpenSelectedBar } from '../../features/recent-projects/OpenSelectedBar.jsx';
import { RecentControlRow } from './RecentControlRow.jsx';
import { RecentActionsProvider } from '../../features/recent-projects/recent-actions/RecentActionsProvider.jsx';
import { RecentActionsToolbar } from '../../features/recent-projects/recent-actions/RecentActionsToolbar.jsx';
import { SelectionCount } from '../../features/recent-projects/SelectionCount.jsx';
import { UndoToast } from '../../features/recent-projects/UndoToast.jsx';
import { recentActionHandlers } from '../../features/recent-projects/recent-actions/recentActionHandlers.js';
import { RecentGrid } from './RecentGrid.jsx';
import { RecentSettingsDialog } from './RecentSettingsDialog.jsx';
import { RecentTable } from './RecentTable.jsx';
import { projectHandlers } from '../../features/recent-projects/projectHandlers.js';
import { displayedList, prepareRecentList } from '../../features/recent-projects/recentList.js';
import { selectAll } from '../../features/recent-projects/selection.js';
import { useProjectActions, useRecentProjectsSource } from '../../features/recent-projects/useProjectActions.js';
import { useProjectSelection } from '../../features/recent-projects/useProjectSelection.js';
import { useFilterShortcuts } from './useFilterShortcuts.js';
import { useRecentActionsSource } from '../../features/recent-projects/recent-actions/useRecentActionsSource.js';
import { useRecentPageState } from './useRecentPageState.js';
import { useRemovalUndo } from '../../features/recent-projects/useRemovalUndo.js';
import '../../features/recent-projects/recent.css';

// Every recent project as cards or a table, filtered, sorted, selected, opened and removed.
export function RecentPage() {
  useDocumentTitle('Recent');
  useSidePanel(true);
  const t = useTranslate();
  const actions = useProjectActions();
  const [projects, setProjects, reload, settled] = useHostData(useRecentProjectsSource());
  const { viewMode, setViewMode, sortKey, setSortKey, direction, toggleDirection } = useRecentPageState();
  // The filter box hands its text on once a keystroke is on screen; typing renders only the box.
  const [filterText, setFilterText] = useState('');
  const [settingsOpen, setSettingsOpen] = useState(false);

  const prepared = useMemo(() => prepareRecentList(projects), [projects]);
  // The search texts are made while the browser is idle, not on the first keystroke.
  useEffect(() => {
    const timer = setTimeout(() => prepared.prepareSearch(), 0);
    return () => clearTimeout(timer);
  }, [prepared]);
  const recentActions = useRecentActionsSource(projects);
  const pins = recentActions.enabled ? recentActions.pins : undefined;
  const displayed = useMemo(
    () => displayedList(prepared, { filterText, sortKey, direction, pins }),
    [prepared, filterText, sortKey, direction, pins],
  );

  // Every removal is announced; with the host's undo it is offered for a while.
  const { removal, noteRemoval, dismiss: dismissRemoval, undo } = useRemovalUndo(recentActions, reload);
  // An undo takes the toast and its button away: the focus goes back into the list.
  const refocusList = useRef(false);
  const undoRemoval = useMemo(
    () =>
      undo &&
      (() => {
        refocusList.current = true;
        undo();
      }),
    [undo],
  );
  // After every render until the list is back (its cards come a render after the list); the
  // user may have gone elsewhere meanwhile.
  useEffect(() => {
    if (!refocusList.current) {
      return;
    }
    if (document.activeElement !== document.body) {
      refocusList.current = false;
      return;
    }
    const stop = document.querySelector('#recent-page [role="grid"] [tabindex="0"]');
    if (stop) {
      refocusList.current = false;
      stop.focus();
    }
  });
  const selection = useProjectSelection({
    page: 'recent',
    projects,
    displayed,
    setProjects,
    actions,
    afterRemove: noteRemoval,
  });
  const { selectAllPaths } = selection;
  const selectAllDisplayed = useCallback(() => selectAllPaths(selectAll(displayed)), [selectAllPaths, displayed]);
  const handlers = useMemo(
    () => recentActionHandlers(projectHandlers(selection), recentActions, selection, selectAllDisplayed),
    [selection, recentActions, selectAllDisplayed],
  );
  useFilterShortcuts(recentActions.enabled);
  const removeMissing = useCallback(() => {
    selection.remove(projects.filter((project) => project.isMissing && !recentActions.unreachable.has(project.path)));
  }, [selection, projects, recentActions]);
  const listeners = useMemo(() => [messageHandler('reinit', reload)], [reload]);
  useMessageListener('recent', listeners);

  const onSelectAll = useCallback(
    (checked) => selectAllPaths(checked ? selectAll(displayed) : []),
    [selectAllPaths, displayed],
  );
  const showSettings = useCallback(() => setSettingsOpen(true), []);

  const empty = projects.length === 0;
  // The last project removed: the focus goes to the toast's Undo rather than the document.
  useEffect(() => {
    if (empty && removal && document.activeElement === document.body) {
      document.getElementById('recent-undo')?.focus();
    }
  }, [empty, removal]);
  const shownPath = selection.selected.length === 1 ? selection.selected[0].path : undefined;
  const barFrom = viewMode === 'list' ? 1 : 2;
  const listLabel = t('home_recent_title') || 'Recent projects';

  return (
    <RecentActionsProvider actions={recentActions}>
      <div id="recent-page" className="flex flex-col gap-6 pb-12 pt-8">
        <RecentControlRow
          empty={empty}
          onFilterText={setFilterText}
          viewMode={viewMode}
          onViewMode={setViewMode}
          sortKey={sortKey}
          onSortKey={setSortKey}
          direction={direction}
          onToggleDirection={toggleDirection}
          onShowSettings={showSettings}
        />
        {recentActions.enabled && !empty && (
          <RecentActionsToolbar selected={selection.selected} projects={projects} onRemoveMissing={removeMissing} />
        )}
        {/* Not before the host's first answer: a pending list is empty too. */}
        {empty && settled && (
          <div className="flex flex-col gap-8">
            <p id="recent-no-projects" className="text-lg">
              {t('recent_no_projects')}
            </p>
            <ProjectButtons actions={actions} />
          </div>
        )}
        {!empty && viewMode === 'grid' && (
          <RecentGrid
            projects={displayed}
            selection={selection.selection}
            shownPath={shownPath}
            handlers={handlers}
            label={listLabel}
          />
        )}
        {!empty && viewMode === 'list' && (
          <RecentTable
            projects={displayed}
            selection={selection.selection}
            shownPath={shownPath}
            handlers={handlers}
            label={listLabel}
            onSelectAll={onSelectAll}
          />
        )}
        {!empty && <SelectionCount count={selection.selected.length} />}
        <UndoToast removal={removal} onUndo={undoRemoval} onDismiss={dismissRemoval} />
        <RecentSettingsDialog open={settingsOpen} onClose={() => setSettingsOpen(false)} />
        {selection.selected.length >= barFrom && (
          <OpenSelectedBar projects={selection.selected} onOpen={selection.open} />
        )}
      </div>
    </RecentActionsProvider>
  );
}
