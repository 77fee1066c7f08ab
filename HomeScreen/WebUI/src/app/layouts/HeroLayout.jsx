import { Outlet } from 'react-router-dom';

// The page frame: one column as wide as the viewport less 100 pixels.
export function HeroLayout() {
  return (
    <div className="flex w-screen flex-row flex-nowrap items-start justify-evenly">
      <div className="mx-12 w-[calc(100vw-100px)]">
        <Outlet />
      </div>
    </div>
  );
}
