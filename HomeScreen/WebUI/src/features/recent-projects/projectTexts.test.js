import { describe, expect, it } from 'vitest';
import { localDate, projectLabel } from './projectTexts.js';

const marks = { missing: 'missing', recovery: 'recovery copy', unreachable: 'unreachable', pinned: 'pinned' };
const villa = { name: 'Villa', type: 'Project', date: 1717400000000, isMissing: 0, isRecovery: 0 };
const date = localDate(villa.date);

// The name comes first, then type and date, then the marks in a fixed order.
describe("a recent project's accessible name", () => {
  it.each([
    ['plain', villa, {}, `Villa, Project, ${date}`],
    ['missing', { ...villa, isMissing: 1 }, {}, `Villa, Project, ${date}, missing`],
    [
      'every mark',
      { ...villa, isMissing: 1, isRecovery: 1 },
      { unreachable: true, pinned: true },
      `Villa, Project, ${date}, missing, recovery copy, unreachable, pinned`,
    ],
    [
      'recovery copy, pinned',
      { ...villa, isRecovery: 1 },
      { pinned: true },
      `Villa, Project, ${date}, recovery copy, pinned`,
    ],
    ['no type, no date', { ...villa, type: '', date: 'soon' }, { unreachable: true }, 'Villa, unreachable'],
    [
      'a recovery copy whose type says so: the mark once',
      { ...villa, type: 'Recovery copy', isRecovery: 1 },
      {},
      `Villa, Recovery copy, ${date}`,
    ],
    ['a project named after its type: both said', { ...villa, name: 'Project' }, {}, `Project, Project, ${date}`],
  ])('%s', (_, project, state, expected) => {
    expect(projectLabel(project, project, state, marks)).toBe(expected);
  });

  it('names what is shown (a placeholder in presentation mode) and leaves out marks without words', () => {
    expect(projectLabel({ name: 'Project 3' }, { ...villa, isRecovery: 1 }, { pinned: true }, {})).toBe(
      `Project 3, Project, ${date}`,
    );
  });
});
