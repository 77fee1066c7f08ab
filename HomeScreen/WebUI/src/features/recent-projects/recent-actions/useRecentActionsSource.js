import { useCallback, useEffect, useMemo, useState } from 'react';
import { useHostBridge } from '../../../bridge/useHostBridge.js';

const none = Object.freeze({
  enabled: false,
  pins: [],
  unreachable: new Set(),
  canRestore: false,
  canShowInFileManager: false,
  canCopyPath: false,
});

// Pins, the file manager, the clipboard, availability and undo, when the host offers them;
// `enabled` is false without pins and the pages show none of it; the `can...` flags tell which of
// the rest the host has (a host may keep pins and nothing else). `reloadCount` changes whenever the
// page reloads its list, so the pins and marks are asked for again with it.
export function useRecentExtras(reloadCount) {
  const bridge = useHostBridge();
  const enabled = bridge.hasRecentActions;
  const support = bridge.recentActionSupport;
  const { restore: canRestore, fileManager: canShowInFileManager, copyPath: canCopyPath } = support;
  const [pins, setPins] = useState([]);
  const [unreachable, setUnreachable] = useState(() => new Set());

  useEffect(() => {
    if (!enabled) {
      return undefined;
    }
    let current = true;
    bridge.getPinnedProjects().then(
      (answer) => current && setPins(answer),
      (error) => {
        console.warn('Pins could not be loaded:', error);
      },
    );
    bridge.getUnavailableProjects().then(
      (answer) => {
        if (current) {
          setUnreachable(new Set(answer.filter((entry) => entry.state === 'unreachable').map((entry) => entry.path)));
        }
      },
      (error) => console.warn('Availability could not be loaded:', error),
    );
    return () => {
      current = false;
    };
  }, [bridge, enabled, reloadCount]);

  const setPinned = useCallback(
    (projects, pinned) => {
      const paths = projects.map((project) => project.path);
      setPins((list) =>
        pinned
          ? list.concat(paths.filter((path) => !list.includes(path)))
          : list.filter((path) => !paths.includes(path)),
      );
      paths.forEach((path) => {
        bridge.setProjectPinned(path, pinned).catch((error) => {
          // Not stored (a full disk): the pins go back to what the host keeps.
          console.warn('Pinning failed:', error);
          bridge.getPinnedProjects().then(setPins, () => {});
        });
      });
    },
    [bridge],
  );

  return useMemo(
    () =>
      enabled
        ? {
            enabled,
            canRestore,
            canShowInFileManager,
            canCopyPath,
            pins,
            unreachable,
            isPinned: (project) => pins.includes(project.path),
            marksOf: (project) => ({ unreachable: unreachable.has(project.path), pinned: pins.includes(project.path) }),
            setPinned,
            showInFileManager: (project) =>
              bridge
                .showInFileManager(project.path)
                .catch((error) => console.warn('The file manager could not be opened:', error)),
            copyPath: (project) =>
              bridge
                .copyProjectPath(project.path)
                .catch((error) => console.warn('The path could not be copied:', error)),
            restore: (paths) => bridge.restoreRecent(paths),
          }
        : none,
    [enabled, canRestore, canShowInFileManager, canCopyPath, pins, unreachable, setPinned, bridge],
  );
}
