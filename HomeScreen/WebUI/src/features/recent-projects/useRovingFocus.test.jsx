import { render } from '@testing-library/react';
import { useRef } from 'react';
import { describe, expect, it } from 'vitest';
import { HostBridge } from '../../bridge/HostBridge.js';
import { HostBridgeContext } from '../../bridge/useHostBridge.js';
import { installFakeHost } from '../../testing/fakeHost.js';
import { nextPlace, useRovingFocus } from './useRovingFocus.js';

const list = (names) => names.map((name) => ({ path: name }));

// The focus was on `before[index]`; the list became `after`.
describe('where the focus goes after the list changed under it', () => {
  it.each([
    ['removed: the next one', 'ABCD', 1, 'ACD', 1],
    ['several removed: the first one after them', 'ABCD', 1, 'AD', 1],
    ['the last removed: the one before', 'ABCD', 3, 'ABC', 2],
    ['pinned to the top: the one that followed it', 'ABCD', 2, 'CABD', 3],
    ['unpinned to the end: the one that followed it', 'CABD', 0, 'ABDC', 0],
    ['the last one pinned to the top: the one before it', 'AB', 1, 'BA', 1],
  ])('%s', (_, before, index, after, expected) => {
    expect(nextPlace(list([...before]), index, list([...after]))).toBe(expected);
  });
});

function Projects({ items }) {
  const listRef = useRef(null);
  const roving = useRovingFocus({ listRef, items, focusAt: () => {} });
  return (
    <div ref={listRef} role="grid" onFocus={roving.onFocus}>
      <div role="row">
        {items.map((item, index) => (
          <div key={item.path} role="gridcell" tabIndex={-1} data-index={index} aria-label={item.label}>
            <button type="button">Open</button>
          </div>
        ))}
      </div>
    </div>
  );
}

describe('the project the focus reaches', () => {
  it('is told to the host, its buttons are not', () => {
    const host = installFakeHost(window, { announce: true });
    const items = [
      { path: 'a', label: 'Villa, Project' },
      { path: 'b', label: 'Loft, Project, pinned' },
    ];
    const view = render(
      <HostBridgeContext.Provider value={new HostBridge()}>
        <Projects items={items} />
      </HostBridgeContext.Provider>,
    );
    const cells = view.getAllByRole('gridcell');
    cells[1].focus();
    cells[0].focus();
    view.getAllByRole('button')[0].focus();
    expect(host.announcements.map((entry) => entry.text)).toEqual(['Loft, Project, pinned', 'Villa, Project']);
  });
});
