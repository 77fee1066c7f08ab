import { useEffect, useLayoutEffect } from 'react';
import { HashRouter } from 'react-router-dom';
import { themeChange } from 'theme-change';
import { AppRoutes } from './AppRoutes.jsx';
import { markRoutePaintAfterNextFrame } from './routePaint.js';

export function App() {
  // Right after the first commit, which holds the route's content.
  useLayoutEffect(() => markRoutePaintAfterNextFrame(), []);
  // A theme stored under "theme" replaces the document's "velin".
  // Storage that refuses access (disabled by the user or the host) leaves "velin".
  useEffect(() => {
    try {
      themeChange(false);
    } catch (error) {
      console.warn('Stored theme not applied:', error);
    }
  }, []);
  return (
    <HashRouter>
      <AppRoutes />
    </HashRouter>
  );
}
