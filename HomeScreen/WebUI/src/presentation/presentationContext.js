import { createContext, useContext } from 'react';

// { on, toggle, available }: available is false where no provider is (a view on its own).
export const PresentationContext = createContext({ on: false, toggle: () => {}, available: false });

export function usePresentationMode() {
  return useContext(PresentationContext);
}
