import { act, fireEvent, render, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { hostBridge } from '../bridge/HostBridge.js';
import { installFakeHost } from '../testing/fakeHost.js';
import { SimpleAccordion } from './SimpleAccordion.jsx';

function renderAccordion(props = {}) {
  return render(
    <SimpleAccordion title="Recent projects" uniqueId="home recent/1" {...props}>
      {props.children === undefined ? <p>Content</p> : props.children}
    </SimpleAccordion>,
  );
}

const storageKey = 'accordion-home%20recent%2F1';

const isOpen = (toggle) => toggle.getAttribute('aria-expanded') === 'true';

async function findToggle() {
  return screen.findByRole('button', { name: 'Recent projects' });
}

describe('SimpleAccordion', () => {
  beforeEach(() => {
    hostBridge.isAccordionVisibleResponses.clear();
    installFakeHost(window, { answers: { isAccordionVisible: { sampleAccordion: 0 } } });
  });

  it.each([
    ['nothing stored', null, false, true],
    ['nothing stored, closed by default', null, true, false],
    ['"open" stored, closed by default', 'open', true, true],
    ['"closed" stored', 'closed', false, false],
    ['another value stored', 'yes', false, false],
  ])('starts with %s', async (_label, stored, defaultClosed, open) => {
    if (stored !== null) {
      localStorage.setItem(storageKey, stored);
    }
    renderAccordion({ defaultClosed });
    expect(isOpen(await findToggle())).toBe(open);
  });

  it('toggles on click and stores the new state', async () => {
    renderAccordion();
    const toggle = await findToggle();
    fireEvent.click(toggle);
    expect(isOpen(toggle)).toBe(false);
    expect(localStorage.getItem(storageKey)).toBe('closed');
    fireEvent.click(toggle);
    expect(isOpen(toggle)).toBe(true);
    expect(localStorage.getItem(storageKey)).toBe('open');
  });

  it('clips its content while it opens and lets it overflow again after a second', async () => {
    localStorage.setItem(storageKey, 'closed');
    const { container } = renderAccordion();
    const toggle = await findToggle();
    const box = container.querySelector('[data-open]');
    expect(box.className).toContain('overflow-visible');
    vi.useFakeTimers();
    try {
      fireEvent.click(toggle);
      expect(box.className).toContain('overflow-hidden');
      act(() => vi.advanceTimersByTime(999));
      expect(box.className).toContain('overflow-hidden');
      act(() => vi.advanceTimersByTime(1));
      expect(box.className).toContain('overflow-visible');
      fireEvent.click(toggle);
      act(() => vi.advanceTimersByTime(2000));
      expect(box.className).toContain('overflow-hidden');
    } finally {
      vi.useRealTimers();
    }
  });

  it('follows defaultClosed until the user or a stored state decides', async () => {
    const { rerender } = renderAccordion({ defaultClosed: false });
    expect(isOpen(await findToggle())).toBe(true);
    rerender(
      <SimpleAccordion title="Recent projects" uniqueId="home recent/1" defaultClosed>
        <p>Content</p>
      </SimpleAccordion>,
    );
    expect(isOpen(await findToggle())).toBe(false);
  });

  it.each([
    ['undefined', undefined],
    ['null', null],
    ['an empty array', []],
    ['an empty text', ''],
    ['false', false],
    ['only false and null children', [false, null]],
  ])('renders nothing for %s content', async (_label, children) => {
    const { container } = render(
      <SimpleAccordion title="T" uniqueId="u">
        {children}
      </SimpleAccordion>,
    );
    await act(async () => {});
    expect(container.innerHTML).toBe('');
  });

  it('renders nothing when the host hides its accordion, and asks once per name', async () => {
    const first = renderAccordion({ accordionKey: 'sampleAccordion' });
    await act(async () => {});
    expect(first.container.innerHTML).toBe('');
    const second = renderAccordion({ accordionKey: 'sampleAccordion' });
    await act(async () => {});
    expect(second.container.innerHTML).toBe('');
    expect(window.fakeHost.callsOf('isAccordionVisible')).toEqual([['sampleAccordion']]);
  });

  it('controls its content, which takes no focus while closed', async () => {
    renderAccordion({ children: <a href="#x">Link</a> });
    const toggle = await findToggle();
    const content = document.getElementById(toggle.getAttribute('aria-controls'));
    expect(content.textContent).toBe('Link');
    expect(content.hasAttribute('inert')).toBe(false);
    fireEvent.click(toggle);
    expect(content.hasAttribute('inert')).toBe(true);
  });

  it('keeps working when the local storage throws', async () => {
    const original = Object.getOwnPropertyDescriptor(window, 'localStorage');
    Object.defineProperty(window, 'localStorage', {
      configurable: true,
      get() {
        throw new Error('storage disabled');
      },
    });
    try {
      renderAccordion({ defaultClosed: true });
      const toggle = await findToggle();
      expect(isOpen(toggle)).toBe(false);
      fireEvent.click(toggle);
      expect(isOpen(toggle)).toBe(true);
    } finally {
      Object.defineProperty(window, 'localStorage', original);
    }
  });
});
