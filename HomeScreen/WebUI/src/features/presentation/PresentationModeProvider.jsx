import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useHostBridge } from '../../bridge/useHostBridge.js';
import { HostFunction } from '../../bridge/hostFunctions.js';
import { LiveRegion } from '../../components/LiveRegion.jsx';
import { useLabel } from '../../components/useLabel.js';
import { PresentationContext } from './presentationContext.js';
import { readStoredPresentation, storePresentation } from './presentationMode.js';

// The presentation mode of one page: the page's stored choice, switched by the toggle and by the
// host's setting whenever that changes (asked at start and when the window gets the focus back,
// as after the host's settings dialog). Changes are announced to screen readers. Until the host
// has first answered, the views show placeholders: its answer may come after the recent list,
// and a name on a shared screen cannot be taken back.
export function PresentationModeProvider({ page, children }) {
  const bridge = useHostBridge();
  const label = useLabel();
  const [mode, setMode] = useState(() => ({ page, on: readStoredPresentation(page) }));
  const [announcement, setAnnouncement] = useState('');
  const [hostPending, setHostPending] = useState(() => bridge.has(HostFunction.isPresentationMode));
  if (mode.page !== page) {
    setMode({ page, on: readStoredPresentation(page) });
  }
  const on = mode.page === page ? mode.on : readStoredPresentation(page);

  const switchTo = useCallback(
    (next) => {
      storePresentation(page, next);
      setMode({ page, on: next });
      setAnnouncement(label(next ? 'presentation_mode_on' : 'presentation_mode_off'));
    },
    [page, label],
  );
  const toggle = useCallback(() => switchTo(!on), [switchTo, on]);

  // The host's last answer: its first "on" switches the mode on; later changes either way.
  const hostAnswer = useRef(false);
  const switchRef = useRef(switchTo);
  useEffect(() => {
    switchRef.current = switchTo;
  }, [switchTo]);
  useEffect(() => {
    let current = true;
    const ask = () => {
      bridge.isPresentationMode().then(
        (answer) => {
          if (current && answer !== undefined && answer !== hostAnswer.current) {
            hostAnswer.current = answer;
            switchRef.current(answer);
          }
          if (current) {
            setHostPending(false);
          }
        },
        () => current && setHostPending(false),
      );
    };
    ask();
    window.addEventListener('focus', ask);
    return () => {
      current = false;
      window.removeEventListener('focus', ask);
    };
  }, [bridge]);

  // `on` is what the views follow, `chosen` what the toggle shows.
  const value = useMemo(
    () => ({ on: on || hostPending, chosen: on, toggle, available: true }),
    [on, hostPending, toggle],
  );
  return (
    <PresentationContext.Provider value={value}>
      {children}
      <LiveRegion id="presentation-mode-announcement" text={announcement} />
    </PresentationContext.Provider>
  );
}
