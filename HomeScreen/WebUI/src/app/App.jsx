import { useEffect } from 'react';
import { HashRouter } from 'react-router-dom';
import { themeChange } from 'theme-change';
import { AppRoutes } from './AppRoutes.jsx';

export function App() {
  // A theme stored under "theme" replaces the document's "velin".
  useEffect(() => {
    themeChange(false);
  }, []);
  return (
    <HashRouter>
      <AppRoutes />
    </HashRouter>
  );
}
