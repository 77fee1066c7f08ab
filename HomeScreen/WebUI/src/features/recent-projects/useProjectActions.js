import { useMemo } from 'react';
import { useHostBridge } from '../../bridge/useHostBridge.js';

// The host calls of the Home and Recent pages.
export function useProjectActions() {
  const bridge = useHostBridge();
  return useMemo(
    () => ({
      open: (projects) =>
        bridge
          .openExistingProject(
            projects.map((project) => ({
              path: project.path,
              isRecovery: project.isRecovery ? 1 : 0,
            })),
          )
          .catch((error) => console.warn('Opening failed:', error)),
      remove: (path) => bridge.removeRecent(path),
      newProject: () => bridge.newProject(),
      openProject: () => bridge.openProject(),
      openSyncoraProject: () => bridge.openSyncoraProject(),
      navigate: (target) => bridge.navigate(target),
      discoverMoreSampleProjects: () => bridge.discoverMoreSampleProjects(),
      isNewProjectButtonVisible: () => bridge.isNewProjectButtonVisible(),
      isOpenProjectButtonVisible: () => bridge.isOpenProjectButtonVisible(),
    }),
    [bridge],
  );
}

// The recent list as a data source for useHostData.
export function useRecentProjectsSource() {
  return useHostBridge().recentProjects;
}
