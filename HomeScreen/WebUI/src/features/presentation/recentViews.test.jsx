import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { recentProjectsMap } from '../../bridge/hostDataMaps.js';
import { ProjectTooltip } from '../recent-projects/ProjectTooltip.jsx';
import { RecentProjectCard } from '../recent-projects/RecentProjectCard.jsx';
import { RecentActionsProvider } from '../recent-projects/recent-actions/RecentActionsProvider.jsx';
import { projectCommands } from '../recent-projects/recent-actions/projectCommands.js';
import { RecentTable } from '../../pages/recent/RecentTable.jsx';
import { installFakeHost } from '../../testing/fakeHost.js';
import { fixtureAnswers } from '../../testing/fixtures.js';
import { PresentationContext } from './presentationContext.js';

// Every field the card, the row and the tooltip show, each holding a private text.
const project = recentProjectsMap({
  name: 'Secret Clinic Extension',
  path: '/home/anna/Clients/Secret Clinic/Extension.pln',
  thumbnail: 'homescreen-image:/thumbs/secret-clinic.png',
  planImages: ['homescreen-image:/plans/secret-ground.png', 'homescreen-image:/plans/secret-first.png'],
  metadata: [{ Client: 'Confidential Health Ltd' }, { Architect: 'Anna Secretary' }],
  date: '1717400000',
  size: '52428800',
  type: 'Project',
  isRecovery: 0,
  isMissing: 0,
});
const privateTexts = ['Secret', 'Clinic', 'anna', 'Confidential', 'Client', 'Architect', 'thumbs', 'plans'];

const noop = () => {};
const handlers = {
  click: noop,
  doubleClick: noop,
  keyDown: noop,
  pointerEnter: noop,
  pointerMove: noop,
  pointerLeave: noop,
  open: noop,
  remove: noop,
};
// A host that offers pins and the project menu: their buttons are named after the project too.
const recentActions = {
  enabled: true,
  unreachable: new Set(),
  isPinned: () => false,
  setPinned: noop,
  commands: projectCommands,
  run: noop,
  marksOf: () => ({ unreachable: false, pinned: true }),
};

// What a user or a screen reader can get from the views: texts, names, titles, picture sources.
function everythingShown(container) {
  const parts = [container.textContent];
  for (const element of container.querySelectorAll('*')) {
    for (const name of ['aria-label', 'title', 'alt', 'src', 'placeholder']) {
      if (element.hasAttribute(name)) {
        parts.push(element.getAttribute(name));
      }
    }
  }
  return parts.join('\n');
}

function renderViews(on) {
  installFakeHost(window, { answers: fixtureAnswers() });
  return render(
    <PresentationContext.Provider value={{ on, toggle: noop, available: true }}>
      <RecentActionsProvider actions={recentActions}>
        <RecentProjectCard
          project={project}
          width={230}
          selected
          shown
          handlers={handlers}
          texts={{ missing: 'Not available', open: 'Open', marks: { pinned: 'Pinned' } }}
        />
        <RecentTable
          projects={[project]}
          selection={[project.path]}
          shownPath={project.path}
          handlers={handlers}
          onSelectAll={noop}
          label={(key) => key}
        />
        <ProjectTooltip id="tip" shown={{ project, position: { left: 0, top: 0, arrow: '50%' } }} />
      </RecentActionsProvider>
    </PresentationContext.Provider>,
  );
}

describe('presentation mode on the Recent card, row and tooltip', () => {
  it('shows the project as it is while off', () => {
    const shown = everythingShown(renderViews(false).container);
    // The thumbnail gives way to the plan images when there are some.
    for (const text of privateTexts.filter((text) => text !== 'thumbs')) {
      expect(shown).toContain(text);
    }
  });

  it('hides every private field while on, and names the project by its placeholder', () => {
    const { container } = renderViews(true);
    const shown = everythingShown(container);
    for (const text of privateTexts) {
      expect(shown).not.toContain(text);
    }
    expect(shown).toMatch(/Project \d+/);
    expect(container.querySelectorAll('img')).toHaveLength(0);
  });
});
