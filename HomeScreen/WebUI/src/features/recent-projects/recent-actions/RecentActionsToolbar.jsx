import { useRecentActions } from './recentActionsContext.js';

// Beside the Recent list when the host offers the recent actions: Pin/Unpin for the selection
// and removing every missing project.
export function RecentActionsToolbar({ selected, projects, onRemoveMissing }) {
  const recentActions = useRecentActions();
  const allPinned = selected.length > 0 && selected.every((project) => recentActions.isPinned(project));
  // Unreachable projects are not missing: a clean-up never drops them.
  const missingCount = projects.filter(
    (project) => project.isMissing && !recentActions.unreachable.has(project.path),
  ).length;
  return (
    <div
      id="recent-extra-toolbar"
      className="flex flex-wrap items-center gap-2"
      role="toolbar"
      aria-label="Recent project actions"
    >
      <button
        type="button"
        id="recent-pin-selection"
        className="btn btn-sm"
        disabled={selected.length === 0}
        onClick={() => recentActions.setPinned(selected, !allPinned)}
      >
        {allPinned ? 'Unpin' : 'Pin'}
      </button>
      <button
        type="button"
        id="recent-remove-missing"
        className="btn btn-sm"
        disabled={missingCount === 0}
        onClick={onRemoveMissing}
      >
        Remove missing projects
      </button>
    </div>
  );
}
