import { createContext, useContext, useEffect } from 'react';

// { value, set }: whether the current page wants the side panel; set by the pages.
export const SidePanelContext = createContext({ value: false, set: () => {} });

// Pages call this to switch the side panel on (Home, Recent, Learn) or off (News).
export function useSidePanel(enabled) {
  const { set } = useContext(SidePanelContext);
  useEffect(() => {
    set(enabled);
  }, [set, enabled]);
}
