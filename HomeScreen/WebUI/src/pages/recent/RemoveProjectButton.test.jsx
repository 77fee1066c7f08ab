import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { recentProjectsMap } from '../../bridge/hostDataMaps.js';
import { installFakeHost } from '../../testing/fakeHost.js';
import { fixtureAnswers } from '../../testing/fixtures.js';
import { RecentProjectCard } from '../../features/recent-projects/RecentProjectCard.jsx';
import { RecentTable } from './RecentTable.jsx';

const project = recentProjectsMap({
  name: 'Harbour Offices',
  path: '/home/user/Projects/Harbour Offices.pln',
  thumbnail: '',
  date: '1717400000',
  size: '1024',
  type: 'Project',
  isRecovery: 0,
  isMissing: 0,
});

function spyHandlers() {
  const spy = vi.fn();
  const named =
    (name) =>
    (...args) =>
      spy(name, ...args);
  return {
    spy,
    handlers: {
      click: named('click'),
      doubleClick: named('doubleClick'),
      keyDown: named('keyDown'),
      pointerEnter: vi.fn(),
      pointerMove: vi.fn(),
      pointerLeave: vi.fn(),
      open: named('open'),
      remove: named('remove'),
    },
  };
}

// The card and the table row carry the same cross.
const views = [
  {
    name: 'card',
    render: (handlers) => (
      <RecentProjectCard project={project} width={230} handlers={handlers} texts={{ missing: '', open: 'Open' }} />
    ),
  },
  {
    name: 'table row',
    render: (handlers) => (
      <RecentTable
        projects={[project]}
        selection={[]}
        handlers={handlers}
        onSelectAll={() => {}}
        label={(key) => key}
      />
    ),
  },
];

describe('RemoveProjectButton', () => {
  for (const view of views) {
    it(`on a ${view.name}: removes just that project; its clicks neither select nor open it`, () => {
      installFakeHost(window, { answers: fixtureAnswers() });
      const { spy, handlers } = spyHandlers();
      render(view.render(handlers));
      const cross = screen.getByRole('button', { name: 'Remove Harbour Offices' });
      expect(cross.tabIndex).toBe(-1);
      fireEvent.click(cross);
      fireEvent.doubleClick(cross);
      expect(spy.mock.calls).toEqual([['remove', [project]]]);
    });
  }
});
