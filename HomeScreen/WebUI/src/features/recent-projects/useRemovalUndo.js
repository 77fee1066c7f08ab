import { useCallback, useState } from 'react';

// The last removal of the Home or Recent page, for the toast and its announcement; `undo` is there
// only when the host can restore removed projects. `reload` fetches the list again after an undo.
export function useRemovalUndo(recentActions, reload) {
  const [removal, setRemoval] = useState(undefined);
  const noteRemoval = useCallback((removed) => {
    if (removed.length > 0) {
      setRemoval({ projects: removed });
    }
  }, []);
  const dismiss = useCallback(() => setRemoval(undefined), []);
  const canUndo = recentActions.enabled && recentActions.canRestore;
  const restore = recentActions.restore;
  const undoRemoval = useCallback(() => {
    const paths = removal?.projects.map((project) => project.path) ?? [];
    setRemoval(undefined);
    restore(paths).then(reload, (error) => console.warn('Undo failed:', error));
  }, [removal, restore, reload]);
  return { removal, noteRemoval, dismiss, undo: canUndo ? undoRemoval : undefined };
}
