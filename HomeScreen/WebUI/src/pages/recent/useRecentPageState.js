import { useCallback, useState } from 'react';

export const viewModeKey = 'recent-container-type';

function readViewMode() {
  try {
    return localStorage.getItem(viewModeKey) === 'list' ? 'list' : 'grid';
  } catch {
    return 'grid';
  }
}

// View mode (stored when switched), sort key and direction of the Recent page.
export function useRecentPageState() {
  const [viewMode, setViewModeState] = useState(readViewMode);
  const [sortKey, setSortKey] = useState('last');
  const [direction, setDirection] = useState('asc');
  const setViewMode = useCallback((mode) => {
    setViewModeState(mode);
    try {
      localStorage.setItem(viewModeKey, mode);
    } catch {
      // Storage may be unavailable; the mode holds for this document.
    }
  }, []);
  const toggleDirection = useCallback(() => setDirection((current) => (current === 'asc' ? 'desc' : 'asc')), []);
  return { viewMode, setViewMode, sortKey, setSortKey, direction, toggleDirection };
}
