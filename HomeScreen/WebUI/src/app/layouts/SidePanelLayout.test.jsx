import { act, fireEvent, render } from '@testing-library/react';
import { MemoryRouter, Route, Routes } from 'react-router-dom';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { hostBridge } from '../../bridge/HostBridge.js';
import { useSidePanel } from '../../components/SidePanelContext.js';
import { installFakeHost } from '../../testing/fakeHost.js';
import { SidePanelLayout } from './SidePanelLayout.jsx';

function Page({ panel }) {
  useSidePanel(panel);
  return <p>page</p>;
}

async function renderAt(path) {
  const view = render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route element={<SidePanelLayout />}>
          <Route path="/home" element={<Page panel />} />
          <Route path="/news" element={<Page panel={false} />} />
        </Route>
      </Routes>
    </MemoryRouter>,
  );
  // Host answer, then the pages' zero-timeout switch.
  await act(async () => {});
  await act(() => new Promise((resolve) => setTimeout(resolve, 5)));
  return view;
}

const panelOf = (container) => ({
  panel: container.querySelector('#sidebar'),
  open: container.querySelector('#sidebar-open'),
});

describe('SidePanelLayout', () => {
  beforeEach(() => {
    hostBridge.isSidePanelVisibleResponse = true;
  });

  it.each([
    ['the host answers 1 and the page wants it', { isSidePanelVisible: 1 }, '/home', true],
    ['the host answers 0', { isSidePanelVisible: 0 }, '/home', false],
    ['the host has no such function', null, '/home', true],
    ['the page switches it off', { isSidePanelVisible: 1 }, '/news', false],
  ])('when %s', async (_label, answers, path, shown) => {
    if (answers) {
      installFakeHost(window, { answers });
    } else {
      installFakeHost(window, { omit: ['isSidePanelVisible'] });
    }
    const { container } = await renderAt(path);
    const { panel, open } = panelOf(container);
    expect(Boolean(panel)).toBe(shown);
    expect(Boolean(open)).toBe(shown);
    expect(container.querySelector('#scroll_container__content').textContent).toContain('page');
  });

  it('starts closed and toggles with the open and close buttons', async () => {
    installFakeHost(window, { answers: { isSidePanelVisible: 1 } });
    const { container } = await renderAt('/home');
    const { panel, open } = panelOf(container);
    expect(panel.className).toContain('translate-x-[110%]');
    fireEvent.click(open);
    expect(panel.className).toContain('translate-x-0');
    fireEvent.click(container.querySelector('#sidebar-close'));
    expect(panel.className).toContain('translate-x-[110%]');
  });

  it('keeps the closed panel inert and moves the focus in when it opens and back when it closes', async () => {
    installFakeHost(window, { answers: { isSidePanelVisible: 1 } });
    const { container } = await renderAt('/home');
    const { panel, open } = panelOf(container);
    const close = container.querySelector('#sidebar-close');
    expect(panel.hasAttribute('inert')).toBe(true);
    open.focus();
    fireEvent.click(open);
    expect(panel.hasAttribute('inert')).toBe(false);
    expect(document.activeElement).toBe(close);
    fireEvent.keyDown(close, { key: 'Escape' });
    expect(panel.hasAttribute('inert')).toBe(true);
    expect(document.activeElement).toBe(open);
  });

  it("names its landmarks and icon buttons without the host's strings", async () => {
    installFakeHost(window, { answers: { isSidePanelVisible: 1 } });
    const { container } = await renderAt('/home');
    expect(container.querySelector('main#scroll_container__content')).not.toBeNull();
    expect(container.querySelector('aside#sidebar').getAttribute('aria-label')).toBe("What's new");
    for (const id of ['sidebar-open', 'sidebar-close']) {
      expect(container.querySelector(`#${id}`).getAttribute('aria-label')).toBe('Show or hide the news');
    }
  });

  it('shows the error view for a page that fails to render and keeps the panel', async () => {
    installFakeHost(window, { answers: { isSidePanelVisible: 1 } });
    const Broken = () => {
      throw new Error('bad record');
    };
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { container } = render(
      <MemoryRouter initialEntries={['/home']}>
        <Routes>
          <Route element={<SidePanelLayout />}>
            <Route path="/home" element={<Broken />} />
          </Route>
        </Routes>
      </MemoryRouter>,
    );
    await act(async () => {});
    expect(container.querySelector('#scroll_container__content [role="alert"]')).not.toBeNull();
    expect(container.querySelector('#sidebar-open')).not.toBeNull();
  });
});
