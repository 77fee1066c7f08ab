import { act, fireEvent, render, renderHook, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { HostBridge } from '../../bridge/HostBridge.js';
import { HostBridgeContext } from '../../bridge/useHostBridge.js';
import { recentProjectsMap } from '../../bridge/hostDataMaps.js';
import { installFakeHost } from '../../testing/fakeHost.js';
import { buildLocalization, fixtureAnswers } from '../../testing/fixtures.js';
import { PresentationModeProvider } from './PresentationModeProvider.jsx';
import { PresentationToggle } from './PresentationToggle.jsx';
import { placeholderNumbers, presentationStorageKey, presentedProject } from './presentationMode.js';
import { PresentationContext, usePresentationMode } from './presentationContext.js';
import { usePresentedProject } from './usePresentedProject.js';

// A project with every field a Recent card, row or tooltip shows, each holding a private text.
const privateProject = recentProjectsMap({
  name: 'Secret Clinic Extension',
  path: '/home/anna/Clients/Secret Clinic/Extension.pln',
  thumbnail: 'homescreen-image:/thumbs/secret-clinic.png',
  planImages: ['homescreen-image:/plans/secret-ground.png', 'homescreen-image:/plans/secret-first.png'],
  metadata: [{ Client: 'Confidential Health Ltd' }, { Architect: 'Anna Secretary', Budget: '12 M' }],
  date: '1717400000',
  size: '52428800',
  type: 'Project',
  isRecovery: 1,
  isMissing: 0,
});
const privateTexts = [
  'Secret',
  'Clinic',
  'anna',
  'Anna',
  'Confidential',
  'Client',
  'Architect',
  'Budget',
  '12 M',
  'thumbs',
  'plans',
  '.png',
  '.pln',
];

describe('presentedProject', () => {
  it('hides every field a card, row and tooltip show, and keeps what tells nothing', () => {
    const shown = presentedProject(privateProject, 3, (number) => `Project ${number}`);
    const everything = JSON.stringify(shown);
    for (const text of privateTexts) {
      expect(everything).not.toContain(text);
    }
    expect(shown).toEqual({
      name: 'Project 3',
      path: '',
      thumbnail: '',
      planImages: [],
      metadata: [],
      date: 1717400000000,
      size: 52428800,
      type: 'Project',
      isRecovery: true,
      isMissing: false,
    });
    // The project itself is untouched: selecting, opening and removing go by its path.
    expect(privateProject.path).toBe('/home/anna/Clients/Secret Clinic/Extension.pln');
  });

  it("numbers projects in the host order, so that sorting keeps each one's number", () => {
    const numbers = placeholderNumbers([{ path: '/b' }, { path: '/a' }, { path: '/b' }, { path: '/c' }]);
    expect([...numbers]).toEqual([
      ['/b', 1],
      ['/a', 2],
      ['/c', 3],
    ]);
    expect(placeholderNumbers(undefined).size).toBe(0);
  });
});

function Shown() {
  const { on } = usePresentationMode();
  return <span data-testid="mode">{on ? 'on' : 'off'}</span>;
}

function renderPage(page, bridge) {
  return render(
    <HostBridgeContext.Provider value={bridge}>
      <PresentationModeProvider page={page}>
        <PresentationToggle />
        <Shown />
      </PresentationModeProvider>
    </HostBridgeContext.Provider>,
  );
}

function bridgeOf(answers) {
  installFakeHost(window, { answers: fixtureAnswers(answers) });
  const bridge = new HostBridge();
  bridge.languages = buildLocalization();
  return bridge;
}

describe('PresentationModeProvider', () => {
  it('is remembered per page, pressed while on, and announced', async () => {
    const bridge = bridgeOf({});
    const home = renderPage('home', bridge);
    await act(async () => {});
    const toggle = screen.getByRole('button', { name: 'Presentation mode' });
    expect(toggle.getAttribute('aria-pressed')).toBe('false');
    fireEvent.click(toggle);
    expect(screen.getByTestId('mode').textContent).toBe('on');
    expect(toggle.getAttribute('aria-pressed')).toBe('true');
    expect(document.getElementById('presentation-mode-announcement').textContent).toBe('Presentation mode is on');
    expect(localStorage.getItem(presentationStorageKey('home'))).toBe('on');
    home.unmount();

    const recent = renderPage('recent', bridge);
    await act(async () => {});
    expect(screen.getByTestId('mode').textContent).toBe('off');
    recent.unmount();
    renderPage('home', bridge);
    await act(async () => {});
    expect(screen.getByTestId('mode').textContent).toBe('on');
    fireEvent.click(screen.getByRole('button', { name: 'Presentation mode' }));
    expect(document.getElementById('presentation-mode-announcement').textContent).toBe('Presentation mode is off');
  });

  it("follows the host's setting when it is on or changes, asked again when the window gets the focus", async () => {
    const bridge = bridgeOf({ isPresentationMode: 1 });
    renderPage('recent', bridge);
    await act(async () => {});
    expect(screen.getByTestId('mode').textContent).toBe('on');
    // The user may still switch it off; an unchanged host answer does not switch it back.
    fireEvent.click(screen.getByRole('button', { name: 'Presentation mode' }));
    await act(async () => {
      window.dispatchEvent(new Event('focus'));
    });
    expect(screen.getByTestId('mode').textContent).toBe('off');
    window.hostApp.isPresentationMode = vi.fn(async () => 0);
    fireEvent.click(screen.getByRole('button', { name: 'Presentation mode' }));
    await act(async () => {
      window.dispatchEvent(new Event('focus'));
    });
    expect(window.hostApp.isPresentationMode).toHaveBeenCalled();
    expect(screen.getByTestId('mode').textContent).toBe('off');
  });

  it('shows placeholders, never the names, until the host has answered', async () => {
    function Card() {
      const view = usePresentedProject()(privateProject);
      return (
        <div data-testid="card" title={view.name}>
          {view.name} {view.path} {view.thumbnail}
        </div>
      );
    }
    for (const [answer, namesAfter] of [
      [1, false],
      [0, true],
    ]) {
      localStorage.clear();
      const bridge = bridgeOf({});
      let respond;
      window.hostApp.isPresentationMode = vi.fn(() => new Promise((resolve) => (respond = resolve)));
      const page = render(
        <HostBridgeContext.Provider value={bridge}>
          <PresentationModeProvider page="recent">
            <PresentationToggle />
            <Card />
          </PresentationModeProvider>
        </HostBridgeContext.Provider>,
      );
      await act(async () => {});
      const card = screen.getByTestId('card');
      for (const text of privateTexts) {
        expect(card.outerHTML).not.toContain(text);
      }
      expect(screen.getByRole('button', { name: 'Presentation mode' }).getAttribute('aria-pressed')).toBe('false');
      await act(async () => respond(answer));
      expect(card.outerHTML.includes('Secret Clinic Extension')).toBe(namesAfter);
      page.unmount();
    }
  });

  it('shows the names once the host cannot answer', async () => {
    const bridge = bridgeOf({});
    let fail;
    window.hostApp.isPresentationMode = vi.fn(() => new Promise((resolve, reject) => (fail = reject)));
    renderPage('recent', bridge);
    expect(screen.getByTestId('mode').textContent).toBe('on');
    await act(async () => fail(new Error('gone')));
    expect(screen.getByTestId('mode').textContent).toBe('off');
  });

  it("leaves the page's choice alone when the host has no such setting", async () => {
    localStorage.setItem(presentationStorageKey('home'), 'on');
    renderPage('home', bridgeOf({}));
    await act(async () => {});
    expect(screen.getByTestId('mode').textContent).toBe('on');
  });
});

describe('usePresentedProject', () => {
  const projects = [{ path: '/p/Alpha.pln', name: 'Alpha' }, privateProject];
  const presented = (on) =>
    renderHook(() => usePresentedProject(projects), {
      wrapper: ({ children }) => (
        <PresentationContext.Provider value={{ on, toggle: () => {}, available: true }}>
          {children}
        </PresentationContext.Provider>
      ),
    }).result.current;

  it('gives the project itself while the mode is off, the numbered placeholder while it is on', () => {
    expect(presented(false)(privateProject)).toBe(privateProject);
    const shown = presented(true)(privateProject);
    expect(shown.name).toBe('Project 2');
    expect(JSON.stringify(shown)).not.toContain('Secret');
  });
});
