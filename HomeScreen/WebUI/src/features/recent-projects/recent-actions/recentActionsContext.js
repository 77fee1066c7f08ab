import { createContext, useContext } from 'react';

// What a host without pins offers: none of the recent actions, and the pages show none of them.
export const noRecentActions = Object.freeze({
  enabled: false,
  pins: [],
  unreachable: new Set(),
  canRestore: false,
  commands: [],
});

export const RecentActionsContext = createContext(noRecentActions);

// The recent actions of the page around: pins, marks, the project commands, undo.
export function useRecentActions() {
  return useContext(RecentActionsContext);
}
