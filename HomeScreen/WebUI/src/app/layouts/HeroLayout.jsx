import { Outlet, useLocation } from 'react-router-dom';

// The pages' titles, as the pages also give them to the document.
export const pageTitles = Object.freeze({
  '/home': 'Home',
  '/recent': 'Recent',
  '/learn': 'Learn',
  '/news': 'News',
});

// The page frame: one column as wide as the viewport less 100 pixels. The host's own header
// shows the page's title; the heading here names the page for screen readers.
export function HeroLayout() {
  const title = pageTitles[useLocation().pathname];
  return (
    <div className="flex w-screen flex-row flex-nowrap items-start justify-evenly">
      <div className="mx-12 w-[calc(100vw-100px)]">
        {title && <h1 className="sr-only">{title}</h1>}
        <Outlet />
      </div>
    </div>
  );
}
