import { createContext, useContext } from 'react';

// Queries answered from the cache report themselves here, so that the page can say so once and
// offer one retry for all of them. Without a provider (a view on its own) nothing is reported.
export const FreshnessReportContext = createContext(() => {});
// Map from a query instance's id to { storedAt, refresh }: the queries now showing cached content.
export const StaleContentContext = createContext(new Map());

export function useFreshnessReport() {
  return useContext(FreshnessReportContext);
}

// { stale, storedAt, refreshAll }: storedAt is the oldest time among the cached answers shown,
// undefined when one of them was stored without a time (it is older than any with one).
export function useStaleContent() {
  const entries = useContext(StaleContentContext);
  const stale = [...entries.values()];
  const times = stale.map((entry) => entry.storedAt);
  const storedAt = times.length > 0 && times.every(Number.isFinite) ? Math.min(...times) : undefined;
  const refreshAll = () => Promise.all(stale.map((entry) => entry.refresh()));
  return { stale: stale.length > 0, storedAt, refreshAll };
}
