import { useEffect, useState } from 'react';
import { useStaleContent } from './contentFreshness.js';
import { Button } from '../components/Button.jsx';
import { LiveRegion } from '../components/LiveRegion.jsx';
import { useLabel } from '../components/useLabel.js';
import { relativeTimeText } from '../components/freshness/relativeTime.js';

// The relative time is written again this often while the banner shows.
const tickMs = 30000;

// A quiet line over the page while some of its content comes from the cache: how old it is, and
// a retry that asks the server again. It goes when every query has a fresh answer. Its polite
// live region is in the page before the line appears and speaks when the content turns stale or
// its age changes, not on every tick of the clock.
export function FreshnessBanner() {
  const label = useLabel();
  const { stale, storedAt, refreshAll } = useStaleContent();
  // The clock is read again when the banner appears or its time changes, then every tick.
  const [clock, setClock] = useState(() => {
    const now = Date.now();
    return { stale, storedAt, now, changedAt: now };
  });
  if (clock.stale !== stale || clock.storedAt !== storedAt) {
    // Read once per change of what the banner says, not on every render.
    // eslint-disable-next-line react-hooks/purity
    const now = Date.now();
    setClock({ stale, storedAt, now, changedAt: now });
  }
  const [busy, setBusy] = useState(false);
  useEffect(() => {
    if (!stale) {
      return undefined;
    }
    const timer = setInterval(() => setClock((last) => ({ ...last, now: Date.now() })), tickMs);
    return () => clearInterval(timer);
  }, [stale]);
  const textAt = (now) =>
    storedAt === undefined ? label('content_cached') : label('content_cached_since', relativeTimeText(storedAt, now));
  const retry = () => {
    if (busy) {
      return;
    }
    setBusy(true);
    refreshAll().finally(() => setBusy(false));
  };
  return (
    <>
      <LiveRegion id="content-freshness-announcement" text={stale ? textAt(clock.changedAt) : ''} />
      {stale && (
        <div
          id="content-freshness"
          className="ml-12 mr-24 mt-4 flex items-center gap-3 rounded-box bg-base-200 px-4 py-2 text-sm text-base-content"
        >
          <span className="flex-1">{textAt(clock.now)}</span>
          <Button id="content-freshness-retry" mode="ghost" className="btn-sm" aria-busy={busy} onClick={retry}>
            {busy && <span className="loading loading-spinner loading-xs" aria-hidden="true" />}
            {label('try_again')}
          </Button>
        </div>
      )}
    </>
  );
}
