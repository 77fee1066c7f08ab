import { createContext, useContext } from 'react';

// { on, chosen, toggle, available }: `on` while the views must hide project details, `chosen`
// the page's own setting (they differ until the host has answered); available is false where no
// provider is (a view on its own).
export const PresentationContext = createContext({ on: false, chosen: false, toggle: () => {}, available: false });

export function usePresentationMode() {
  return useContext(PresentationContext);
}
