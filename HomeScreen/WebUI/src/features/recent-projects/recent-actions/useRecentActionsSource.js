import { useCallback, useEffect, useMemo, useState } from 'react';
import { useHostBridge } from '../../../bridge/useHostBridge.js';
import { projectCommands } from './projectCommands.js';
import { noRecentActions } from './recentActionsContext.js';

// The recent actions: pins, the project commands (file manager, clipboard), availability and undo,
// when the host offers them; `enabled` is false without pins and the pages show none of it;
// `canRestore` and `commands` tell which of the rest the host has (a host may keep pins and
// nothing else). `reloadKey` is whatever changes when the page reloads its list (the list
// itself), so that the pins and marks are asked for again with it.
export function useRecentActionsSource(reloadKey) {
  const bridge = useHostBridge();
  const support = bridge.recentActionSupport;
  const { enabled, pinsInOneCall, restore: canRestore } = support;
  // The host's functions do not change while the page lives.
  const commands = useMemo(
    () => (enabled ? projectCommands.filter((command) => bridge.has(command.hostFunction)) : []),
    [bridge, enabled],
  );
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
  }, [bridge, enabled, reloadKey]);

  const setPinned = useCallback(
    (projects, pinned) => {
      const paths = projects.map((project) => project.path);
      if (paths.length === 0) {
        return;
      }
      setPins((list) =>
        pinned
          ? list.concat(paths.filter((path) => !list.includes(path)))
          : list.filter((path) => !paths.includes(path)),
      );
      // Not stored (a full disk): the pins go back to what the host keeps.
      const restorePins = (error) => {
        console.warn('Pinning failed:', error);
        bridge.getPinnedProjects().then(setPins, () => {});
      };
      // The batch form stores a whole selection at once: one write, one reload.
      if (pinsInOneCall) {
        bridge.setProjectsPinned(paths, pinned).catch(restorePins);
      } else {
        // One rollback for the selection, however many of its pins failed.
        Promise.all(paths.map((path) => bridge.setProjectPinned(path, pinned))).catch(restorePins);
      }
    },
    [bridge, pinsInOneCall],
  );

  return useMemo(
    () =>
      enabled
        ? {
            enabled,
            canRestore,
            commands,
            pins,
            unreachable,
            isPinned: (project) => pins.includes(project.path),
            marksOf: (project) => ({ unreachable: unreachable.has(project.path), pinned: pins.includes(project.path) }),
            setPinned,
            run: (command, project) =>
              bridge.call(command.hostFunction, project.path).catch((error) => console.warn(command.failure, error)),
            restore: (paths) => bridge.restoreRecent(paths),
          }
        : noRecentActions,
    [enabled, canRestore, commands, pins, unreachable, setPinned, bridge],
  );
}
