import { RecentActionsContext } from './recentActionsContext.js';

// Hands the page's recent actions (from useRecentActionsSource) to every card, row and toolbar
// inside, so that none of the views between them has to pass them on.
export function RecentActionsProvider({ actions, children }) {
  return <RecentActionsContext.Provider value={actions}>{children}</RecentActionsContext.Provider>;
}
