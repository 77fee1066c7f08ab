import { useEffect } from 'react';
import { LiveRegion } from '../../components/LiveRegion.jsx';

export const undoToastMs = 10000;

export function removalText(count) {
  return count === 1 ? 'Removed 1 project' : `Removed ${count} projects`;
}

// "Removed N projects — Undo" for ten seconds after a removal; a new removal replaces it. Ctrl+Z
// (outside text fields) undoes too, so the keyboard need not travel to the button. Without
// `onUndo` (a host that cannot restore) there is no toast; the removal is still announced. The
// live region is in the page before any removal, so that the first one is read out too.
export function UndoToast({ removal, onUndo, onDismiss }) {
  const shown = Boolean(removal && onUndo);
  useEffect(() => {
    if (!removal) {
      return undefined;
    }
    const timer = setTimeout(onDismiss, undoToastMs);
    if (!onUndo) {
      return () => clearTimeout(timer);
    }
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
  const count = removal?.projects.length ?? 0;
  const announcement = removal ? `${removalText(count)}${shown ? ' — Undo' : ''}` : '';
  return (
    <>
      <LiveRegion id="recent-removal-announcement" text={announcement} occasion={removal} />
      {shown && (
        <div className="toast toast-center toast-bottom z-30">
          <div id="recent-undo-toast" className="alert flex gap-4 shadow-lg">
            <span>{removalText(count)}</span>
            <span aria-hidden="true">—</span>
            <button type="button" id="recent-undo" className="btn btn-sm btn-primary" onClick={onUndo}>
              Undo
            </button>
          </div>
        </div>
      )}
    </>
  );
}
