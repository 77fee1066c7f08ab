import { useCallback, useMemo } from 'react';
import { hostBridge } from '../../bridge/HostBridge.js';

// The host calls of the Home and Recent pages.
export function useProjectActions() {
  const open = useCallback((projects) => hostBridge.openExistingProject(projects.map((project) => ({
    path: project.path,
    isRecovery: project.isRecovery ? 1 : 0,
  }))).catch((error) => console.warn('Opening failed:', error)), []);
  const remove = useCallback((path) => hostBridge.removeRecent(path), []);
  return useMemo(() => ({
    open,
    remove,
    newProject: () => hostBridge.newProject(),
    openProject: () => hostBridge.openProject(),
    openSyncoraProject: () => hostBridge.openSyncoraProject(),
    navigate: (target) => hostBridge.navigate(target),
    discoverMoreSampleProjects: () => hostBridge.discoverMoreSampleProjects(),
    getSettings: (key, defaultValue) => hostBridge.getSettings(key, defaultValue),
    setSettings: (key, value) => hostBridge.setSettings(key, value),
    isNewProjectButtonVisible: () => hostBridge.isNewProjectButtonVisible(),
    isOpenProjectButtonVisible: () => hostBridge.isOpenProjectButtonVisible(),
  }), [open, remove]);
}

export function useRecentProjectsSource() {
  return hostBridge.recentProjects;
}
