import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { Outlet, useLocation } from 'react-router-dom';
import { useHostBridge } from '../../bridge/useHostBridge.js';
import { FreshnessBanner } from '../../content/FreshnessBanner.jsx';
import { CrossIcon, MegaphoneIcon } from '../../components/Icons.jsx';
import { LoadErrorView } from '../../components/LoadErrorView.jsx';
import { SidePanelContext } from '../../components/SidePanelContext.js';
import { joinClassNames } from '../../components/joinClassNames.js';
import { useLabel } from '../../components/useLabel.js';
import { useTranslate } from '../../components/useTranslate.js';
import { ViewErrorBoundary } from '../../components/ViewErrorBoundary.jsx';
import { ContentFreshnessProvider } from '../../content/ContentFreshnessProvider.jsx';
import { PresentationModeProvider } from '../../features/presentation/PresentationModeProvider.jsx';
import { PresentationToggle } from '../../features/presentation/PresentationToggle.jsx';
import { SidebarNewsList } from '../../pages/news/SidebarNewsList.jsx';

// The page's name for what it remembers on its own ("home" for "/home").
function pageOf(pathname) {
  return pathname.replace(/^\/+/, '').split('/')[0] || 'root';
}

// The routed page in a scrolling content area, with the news side panel when the host and the
// page both want it.
export function SidePanelLayout() {
  const t = useTranslate();
  const label = useLabel();
  const { pathname } = useLocation();
  const [panelEnabled, setPanelEnabled] = useState(true);
  const [closed, setClosed] = useState(true);
  const bridge = useHostBridge();
  const [hostShowsPanel, setHostShowsPanel] = useState(bridge.isSidePanelVisibleResponse);

  // The host is asked again on every render; an unchanged answer does not render again.
  useEffect(() => {
    let current = true;
    bridge.isSidePanelVisible().then(
      (visible) => current && setHostShowsPanel(visible),
      () => {},
    );
    return () => {
      current = false;
    };
  });

  // Pages switch the panel while they render; the change waits for the next turn of the loop.
  const setPanel = useCallback(
    (enabled) => {
      if (hostShowsPanel) {
        setTimeout(() => setPanelEnabled(enabled), 0);
      }
    },
    [hostShowsPanel],
  );
  const context = useMemo(
    () => ({
      value: hostShowsPanel ? panelEnabled : false,
      set: setPanel,
    }),
    [hostShowsPanel, panelEnabled, setPanel],
  );

  const showPanel = hostShowsPanel && panelEnabled;
  const toggle = () => setClosed((wasClosed) => !wasClosed);
  const closeButton = useRef(null);
  const openButton = useRef(null);
  const toggled = useRef(false);
  // Focus follows the panel: into it when it opens, back to the open button when it closes. The
  // closed panel is inert, so its close button cannot take the focus before that.
  useEffect(() => {
    if (!toggled.current) {
      return;
    }
    toggled.current = false;
    const target = closed ? openButton.current : closeButton.current;
    target?.focus({ preventScroll: true });
  }, [closed]);
  const toggleFromButton = () => {
    toggled.current = true;
    toggle();
  };
  const closeOnEscape = (event) => {
    if (event.key === 'Escape' && !closed) {
      event.stopPropagation();
      toggleFromButton();
    }
  };
  const panelTitle = label('sidebar_title');
  return (
    <SidePanelContext.Provider value={context}>
      <ContentFreshnessProvider>
        <PresentationModeProvider page={pageOf(pathname)}>
          {/* Clips the closed panel, which waits beside the page, so the page gets no sideways
          scrollbar; "clip" rather than "hidden", so that nothing (focus included) can scroll it. */}
          <div className="relative h-full overflow-clip">
            {showPanel && (
              <aside
                id="sidebar"
                aria-label={panelTitle}
                inert={closed}
                onKeyDown={closeOnEscape}
                className={joinClassNames([
                  'absolute right-0 top-0 z-30 h-screen min-w-[400px] max-w-[15vw] bg-base-100',
                  'shadow-[-6px_0_16px_rgba(0,0,0,0.12)] transition-transform duration-300 ease-out',
                  closed ? 'translate-x-[110%]' : 'translate-x-0',
                ])}
              >
                <div className="flex h-16 items-center gap-3 px-6">
                  <MegaphoneIcon />
                  <h2 className="flex-1 font-semibold">{t('sidebar_title')}</h2>
                  <button
                    id="sidebar-close"
                    ref={closeButton}
                    type="button"
                    className="btn btn-circle btn-ghost btn-sm"
                    aria-label={label('sidebar_toggle')}
                    onClick={toggleFromButton}
                  >
                    <CrossIcon />
                  </button>
                </div>
                <div className="h-[calc(100vh-64px)] overflow-y-auto">
                  <ViewErrorBoundary fallback={<LoadErrorView />}>
                    <SidebarNewsList />
                  </ViewErrorBoundary>
                </div>
              </aside>
            )}
            <main id="scroll_container__content" className="h-screen overflow-y-auto overflow-x-hidden pb-[30vh]">
              {showPanel && (
                <button
                  id="sidebar-open"
                  ref={openButton}
                  type="button"
                  className="btn btn-circle btn-secondary fixed right-4 top-4 z-[25] h-8 min-h-8 w-8"
                  aria-label={label('sidebar_toggle')}
                  aria-expanded={!closed}
                  aria-controls="sidebar"
                  onClick={toggleFromButton}
                >
                  <MegaphoneIcon className="h-4 w-4" />
                </button>
              )}
              {/* After the panel's button, so that the first Tab still reaches that one first. Both
              float over a page's sticky rows (z-20) and under the open panel (z-30). */}
              <PresentationToggle
                className={joinClassNames(['fixed top-4 z-[25]', showPanel ? 'right-14' : 'right-4'])}
              />
              <FreshnessBanner />
              <ViewErrorBoundary resetKey={pathname} fallback={<LoadErrorView />}>
                <Outlet />
              </ViewErrorBoundary>
            </main>
          </div>
        </PresentationModeProvider>
      </ContentFreshnessProvider>
    </SidePanelContext.Provider>
  );
}
