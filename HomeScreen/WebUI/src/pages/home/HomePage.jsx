import { useCallback, useMemo, useState } from 'react';
import { SimpleAccordion } from '../../components/SimpleAccordion.jsx';
import { useExampleList } from '../../features/samples/useExampleList.js';
import { useDocumentTitle } from '../../components/useDocumentTitle.js';
import { useHostData } from '../../components/useHostData.js';
import { messageHandler, useMessageListener } from '../../components/useMessageListener.js';
import { useSidePanel } from '../../components/SidePanelContext.js';
import { useTranslate } from '../../components/useTranslate.js';
import { OpenSelectedBar } from '../../features/recent-projects/OpenSelectedBar.jsx';
import { SelectionCount } from '../../features/recent-projects/SelectionCount.jsx';
import { UndoToast } from '../../features/recent-projects/UndoToast.jsx';
import { projectHandlers } from '../../features/recent-projects/projectHandlers.js';
import { useProjectActions, useRecentProjectsSource } from '../../features/recent-projects/useProjectActions.js';
import { useProjectSelection } from '../../features/recent-projects/useProjectSelection.js';
import { recentActionHandlers } from '../../features/recent-projects/recent-actions/recentActionHandlers.js';
import { RecentActionsProvider } from '../../features/recent-projects/recent-actions/RecentActionsProvider.jsx';
import { withPinsFirst } from '../../features/recent-projects/recentList.js';
import { useRecentActionsSource } from '../../features/recent-projects/recent-actions/useRecentActionsSource.js';
import { useRemovalUndo } from '../../features/recent-projects/useRemovalUndo.js';
import { HomeExamples } from './HomeExamples.jsx';
import { HomeRecentCards } from './HomeRecentCards.jsx';
import { ProjectButtons } from '../../features/recent-projects/ProjectButtons.jsx';
import '../../features/recent-projects/recent.css';

// The project buttons, the three most recent projects and the first three examples.
export function HomePage() {
  useDocumentTitle('Home');
  useSidePanel(true);
  const t = useTranslate();
  const actions = useProjectActions();
  const [projects, setProjects, reloadProjects, settled] = useHostData(useRecentProjectsSource());
  const { examples, reload: reloadExamples } = useExampleList();

  // Judged once, when the host's first answer is in: examples start closed beside recent projects.
  const [examplesClosed, setExamplesClosed] = useState(undefined);
  if (settled && examplesClosed === undefined) {
    setExamplesClosed(projects.length > 0);
  }

  // Pinned projects take the three places first when the host keeps pins.
  const recentActions = useRecentActionsSource(projects);
  const pins = recentActions.enabled ? recentActions.pins : undefined;
  const shown = useMemo(() => withPinsFirst(projects, 0, pins), [projects, pins]);
  // A removal reloads the list from the host; it is announced and, where the host can, undone.
  const {
    removal,
    noteRemoval,
    dismiss: dismissRemoval,
    undo: undoRemoval,
  } = useRemovalUndo(recentActions, reloadProjects);
  const afterRemove = useCallback(
    (removed) => {
      reloadProjects();
      noteRemoval(removed);
    },
    [reloadProjects, noteRemoval],
  );
  const selection = useProjectSelection({
    page: 'home',
    projects,
    displayed: shown,
    setProjects,
    actions,
    afterRemove,
  });
  const handlers = useMemo(
    () => recentActionHandlers(projectHandlers(selection), recentActions, selection),
    [selection, recentActions],
  );
  const reloadAll = useCallback(() => {
    reloadExamples();
    reloadProjects();
  }, [reloadExamples, reloadProjects]);
  const listeners = useMemo(() => [messageHandler('reinit', reloadAll)], [reloadAll]);
  useMessageListener('home', listeners);

  return (
    <RecentActionsProvider actions={recentActions}>
      <div id="home-page" className="flex flex-col gap-8 py-12">
        <SimpleAccordion
          title={t('home_project_buttons_title')}
          uniqueId="home-project-accordion"
          isBorderless
          isTitleUpper
        >
          <ProjectButtons actions={actions} />
        </SimpleAccordion>
        {projects.length > 0 && (
          <SimpleAccordion title={t('home_recent_title')} uniqueId="home-recent-accordion" isBorderless isTitleUpper>
            <HomeRecentCards
              projects={shown}
              selection={selection}
              handlers={handlers}
              onMore={() => actions.navigate('recent')}
            />
          </SimpleAccordion>
        )}
        {examplesClosed !== undefined && (
          <SimpleAccordion
            title={t('home_examples_title')}
            uniqueId="home-examples-accordion"
            accordionKey="sampleAccordion"
            defaultClosed={examplesClosed}
            isBorderless
            isTitleUpper
          >
            <HomeExamples
              examples={examples}
              onReload={reloadExamples}
              onMore={() => actions.discoverMoreSampleProjects()}
            />
          </SimpleAccordion>
        )}
        {projects.length > 0 && <SelectionCount count={selection.selected.length} />}
        <UndoToast removal={removal} onUndo={undoRemoval} onDismiss={dismissRemoval} />
        {selection.selected.length >= 2 && <OpenSelectedBar projects={selection.selected} onOpen={selection.open} />}
      </div>
    </RecentActionsProvider>
  );
}
