import { useEffect } from 'react';

export const undoToastMs = 10000;

// "Removed N projects — Undo" for ten seconds after a removal; a new removal replaces it. Ctrl+Z
// (outside text fields) undoes too, so the keyboard need not travel to the button.
export function UndoToast({ removal, onUndo, onDismiss }) {
  useEffect(() => {
    if (!removal) {
      return undefined;
    }
    const timer = setTimeout(onDismiss, undoToastMs);
    const onKeyDown = (event) => {
      const editable = event.target instanceof Element && event.target.closest('input, textarea, select') !== null;
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'z' && !editable) {
        event.preventDefault();
        onUndo();
      }
    };
    document.addEventListener('keydown', onKeyDown);
    return () => {
      clearTimeout(timer);
      document.removeEventListener('keydown', onKeyDown);
    };
  }, [removal, onDismiss, onUndo]);
  if (!removal) {
    return null;
  }
  const count = removal.projects.length;
  return (
    <div className="toast toast-center toast-bottom z-30" aria-live="polite">
      <div id="recent-undo-toast" className="alert flex gap-4 shadow-lg">
        <span>{count === 1 ? 'Removed 1 project' : `Removed ${count} projects`}</span>
        <span aria-hidden="true">—</span>
        <button type="button" id="recent-undo" className="btn btn-sm btn-primary" onClick={onUndo}>
          Undo
        </button>
      </div>
    </div>
  );
}
