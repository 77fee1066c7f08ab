import { render } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { HostBridge } from '../bridge/HostBridge.js';
import { HostBridgeContext } from '../bridge/useHostBridge.js';
import { installFakeHost } from '../testing/fakeHost.js';
import { LiveRegion } from './LiveRegion.jsx';

// Renders the region through a sequence of (text, occasion) steps; gives what the host was told.
function announcementsFor(steps, politeness) {
  const host = installFakeHost(window, { announce: true });
  const bridge = new HostBridge();
  const view = (text, occasion) => (
    <HostBridgeContext.Provider value={bridge}>
      <LiveRegion id="region" text={text} occasion={occasion} politeness={politeness} />
    </HostBridgeContext.Provider>
  );
  const [first, ...rest] = steps;
  const { rerender } = render(view(...first));
  for (const step of rest) {
    rerender(view(...step));
  }
  return host.announcements;
}

const once = {};
const again = {};

describe('a live region that tells the host', () => {
  it.each([
    ['not the text it starts with', [['0 selected']], []],
    ['each new text', [[''], ['1 selected'], ['2 selected']], ['1 selected', '2 selected']],
    ['not the same text twice', [[''], ['1 selected'], ['1 selected']], ['1 selected']],
    [
      'the same text on a new occasion',
      [
        ['', undefined],
        ['Removed', once],
        ['Removed', again],
      ],
      ['Removed', 'Removed'],
    ],
    ['never an empty text', [['Removed'], [''], ['']], []],
  ])('announces %s', (_, steps, expected) => {
    expect(announcementsFor(steps).map((entry) => entry.text)).toEqual(expected);
  });

  it('is in the page before its text, with its politeness, and tells the host that politeness', () => {
    const said = announcementsFor([[''], ['Gone']], 'assertive');
    expect(said).toEqual([{ text: 'Gone', politeness: 'assertive' }]);
    const region = document.getElementById('region');
    expect(region.getAttribute('aria-live')).toBe('assertive');
    expect(region.textContent).toBe('Gone');
  });
});

describe('HostBridge.announce', () => {
  it('passes only "polite" or "assertive", and nothing without the host function or a text', () => {
    const host = installFakeHost(window, { announce: true });
    const bridge = new HostBridge();
    bridge.announce('a');
    bridge.announce('b', 'assertive');
    bridge.announce('c', 'rude');
    bridge.announce('');
    bridge.announce(undefined);
    expect(host.callsOf('announce')).toEqual([
      ['a', 'polite'],
      ['b', 'assertive'],
      ['c', 'polite'],
    ]);
    installFakeHost(window, {});
    expect(() => new HostBridge().announce('d')).not.toThrow();
  });

  it('swallows a failing host call', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    window.hostApp = { announce: () => Promise.reject(new Error('no bus')) };
    new HostBridge().announce('e');
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(warn).toHaveBeenCalledWith('announce failed:', expect.any(Error));
    warn.mockRestore();
  });
});
