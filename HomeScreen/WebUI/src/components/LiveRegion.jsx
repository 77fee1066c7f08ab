import { useEffect, useRef } from 'react';
import { useHostBridge } from '../bridge/useHostBridge.js';

// A live region that is in the page from the start (a region made together with its text is not
// read out), and that hands every new text to the host's announcer as well, for engines whose
// live regions reach no screen reader. The text it starts with is not announced, as in a
// browser; `occasion` tells a new occasion with the same text (compared by identity).
export function LiveRegion({ id, text, politeness = 'polite', occasion, className = 'sr-only' }) {
  const bridge = useHostBridge();
  const last = useRef({ text, occasion });
  useEffect(() => {
    if (last.current.text === text && last.current.occasion === occasion) {
      return;
    }
    last.current = { text, occasion };
    if (text) {
      bridge.announce(text, politeness);
    }
  }, [bridge, text, occasion, politeness]);
  return (
    <span id={id} className={className} aria-live={politeness} aria-atomic="true">
      {text}
    </span>
  );
}

// For a view whose appearance is the news (an error shown in place of content): the host's
// announcer hears its text once when it appears; its own role speaks in the browsers.
export function useAnnounceOnShow(text, politeness = 'assertive') {
  const bridge = useHostBridge();
  const said = useRef(false);
  useEffect(() => {
    if (!said.current && text) {
      said.current = true;
      bridge.announce(text, politeness);
    }
  }, [bridge, text, politeness]);
}
