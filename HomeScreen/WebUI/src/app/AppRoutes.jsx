import { Outlet, Route, Routes } from 'react-router-dom';
import { HomePage } from '../pages/home/HomePage.jsx';
import { LearnPage } from '../pages/learn/LearnPage.jsx';
import { NewsPage } from '../pages/news/NewsPage.jsx';
import { RecentPage } from '../pages/recent/RecentPage.jsx';
import { HeroLayout } from './layouts/HeroLayout.jsx';
import { SidePanelLayout } from './layouts/SidePanelLayout.jsx';

// "/" alone shows the layout with an empty page area; unknown paths render nothing, and paths
// match exactly as the host writes them ("#/HOME" is unknown).
export function AppRoutes() {
  return (
    <Routes>
      <Route path="/" caseSensitive element={<Outlet />}>
        <Route element={<SidePanelLayout />}>
          <Route element={<HeroLayout />}>
            <Route index element={null} />
            <Route path="home" caseSensitive element={<HomePage />} />
            <Route path="recent" caseSensitive element={<RecentPage />} />
            <Route path="learn" caseSensitive element={<LearnPage />} />
            <Route path="news" caseSensitive element={<NewsPage />} />
          </Route>
        </Route>
      </Route>
    </Routes>
  );
}
