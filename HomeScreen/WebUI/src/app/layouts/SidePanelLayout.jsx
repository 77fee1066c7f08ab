import { useCallback, useEffect, useMemo, useState } from 'react';
import { Outlet } from 'react-router-dom';
import { hostBridge } from '../../bridge/HostBridge.js';
import { CrossIcon, MegaphoneIcon } from '../../components/Icons.jsx';
import { SidePanelContext } from '../../components/SidePanelContext.js';
import { joinClassNames } from '../../components/joinClassNames.js';
import { useTranslate } from '../../components/useTranslate.js';
import { SidebarNewsList } from '../../pages/news/SidebarNewsList.jsx';

// The routed page in a scrolling content area, with the news side panel when the host and the
// page both want it.
export function SidePanelLayout() {
  const t = useTranslate();
  const [panelEnabled, setPanelEnabled] = useState(true);
  const [closed, setClosed] = useState(true);
  const [hostShowsPanel, setHostShowsPanel] = useState(hostBridge.isSidePanelVisibleResponse);

  // The host is asked again on every render; an unchanged answer does not render again.
  useEffect(() => {
    let current = true;
    hostBridge.isSidePanelVisible().then(
      (visible) => current && setHostShowsPanel(visible),
      () => {},
    );
    return () => {
      current = false;
    };
  });

  // Pages switch the panel while they render; the change waits for the next turn of the loop.
  const setPanel = useCallback((enabled) => {
    if (hostShowsPanel) {
      setTimeout(() => setPanelEnabled(enabled), 0);
    }
  }, [hostShowsPanel]);
  const context = useMemo(() => ({
    value: hostShowsPanel ? panelEnabled : false,
    set: setPanel,
  }), [hostShowsPanel, panelEnabled, setPanel]);

  const showPanel = hostShowsPanel && panelEnabled;
  const toggle = () => setClosed((wasClosed) => !wasClosed);

  return (
    <SidePanelContext.Provider value={context}>
      {/* Clips the closed panel, which waits beside the page, so the page gets no sideways scrollbar. */}
      <div className="relative h-full overflow-hidden">
        {showPanel && (
          <aside
            id="sidebar"
            aria-hidden={closed}
            className={joinClassNames([
              'absolute right-0 top-0 z-20 h-screen min-w-[400px] max-w-[15vw] bg-base-100',
              'shadow-[-6px_0_16px_rgba(0,0,0,0.12)] transition-transform duration-300 ease-out',
              closed ? 'translate-x-[110%]' : 'translate-x-0',
            ])}
          >
            <div className="flex h-16 items-center gap-3 px-6">
              <MegaphoneIcon />
              <span className="flex-1 font-semibold">{t('sidebar_title')}</span>
              <button id="sidebar-close" type="button" className="btn btn-circle btn-ghost btn-sm"
                aria-label={t('sidebar_toggle')} onClick={toggle}>
                <CrossIcon />
              </button>
            </div>
            <div className="h-[calc(100vh-64px)] overflow-y-auto">
              <SidebarNewsList />
            </div>
          </aside>
        )}
        <div id="scroll_container__content" className="h-screen overflow-y-auto overflow-x-hidden pb-[30vh]">
          {showPanel && (
            <button id="sidebar-open" type="button"
              className="btn btn-circle btn-secondary fixed right-4 top-4 z-10 h-8 min-h-8 w-8"
              aria-label={t('sidebar_toggle')} onClick={toggle}>
              <MegaphoneIcon className="h-4 w-4" />
            </button>
          )}
          <Outlet />
        </div>
      </div>
    </SidePanelContext.Provider>
  );
}
