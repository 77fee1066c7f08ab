import { useEffect } from 'react';

export const undoToastMs = 10000;

// "Removed N projects — Undo" for ten seconds after a removal; a new removal replaces it.
export function UndoToast({ removal, onUndo, onDismiss }) {
  useEffect(() => {
    if (!removal) {
      return undefined;
    }
    const timer = setTimeout(onDismiss, undoToastMs);
    return () => clearTimeout(timer);
  }, [removal, onDismiss]);
  if (!removal) {
    return null;
  }
  const count = removal.projects.length;
  return (
    <div className="toast toast-center toast-bottom z-30" role="status" aria-live="polite">
      <div id="recent-undo-toast" className="alert flex gap-4 shadow-lg">
        <span>{count === 1 ? 'Removed 1 project' : `Removed ${count} projects`}</span>
        <button type="button" id="recent-undo" className="btn btn-sm btn-primary" onClick={onUndo}>Undo</button>
      </div>
    </div>
  );
}
