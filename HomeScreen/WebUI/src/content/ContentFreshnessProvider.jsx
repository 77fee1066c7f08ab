import { useCallback, useState } from 'react';
import { FreshnessReportContext, StaleContentContext } from './contentFreshness.js';

// Collects the queries of a page that show cached content; the report function never changes,
// so a query does not render again when another one reports.
export function ContentFreshnessProvider({ children }) {
  const [entries, setEntries] = useState(() => new Map());
  const report = useCallback((id, entry) => {
    setEntries((previous) => {
      if (!entry && !previous.has(id)) {
        return previous;
      }
      const next = new Map(previous);
      if (entry) {
        next.set(id, entry);
      } else {
        next.delete(id);
      }
      return next;
    });
  }, []);
  return (
    <FreshnessReportContext.Provider value={report}>
      <StaleContentContext.Provider value={entries}>{children}</StaleContentContext.Provider>
    </FreshnessReportContext.Provider>
  );
}
