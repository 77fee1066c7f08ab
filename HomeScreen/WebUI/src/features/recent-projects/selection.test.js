import { describe, expect, it } from 'vitest';
import { extendByKey, headerState, selectAll, selectedProjects, selectOnClick } from './selection.js';

const displayed = ['A', 'B', 'C', 'D', 'E', 'F'].map((name) => ({
  name,
  path: name,
  isMissing: name === 'E',
  isRecovery: false,
}));
const empty = { selection: [], anchor: undefined };

// Each case: clicks from an empty selection, then the expected selection and anchor.
describe('selection rules', () => {
  it.each([
    ['click', 'recent', [{ path: 'B' }], ['B'], 'B'],
    ['click replaces', 'recent', [{ path: 'B' }, { path: 'C' }], ['C'], 'C'],
    ['Ctrl adds in click order', 'recent', [{ path: 'C' }, { path: 'A', ctrl: true }], ['C', 'A'], 'A'],
    [
      'Ctrl removes a selected one',
      'recent',
      [{ path: 'C' }, { path: 'A', ctrl: true }, { path: 'C', ctrl: true }],
      ['A'],
      'C',
    ],
    ['check box counts as Ctrl', 'recent', [{ path: 'B' }, { path: 'D', checkbox: true }], ['B', 'D'], 'D'],
    ['Shift range A to D', 'recent', [{ path: 'A' }, { path: 'D', shift: true }], ['A', 'B', 'C', 'D'], 'A'],
    [
      'Shift range backwards from the anchor',
      'recent',
      [{ path: 'D' }, { path: 'B', shift: true }],
      ['D', 'C', 'B'],
      'D',
    ],
    [
      'Shift range replaces',
      'recent',
      [{ path: 'F' }, { path: 'B', ctrl: true }, { path: 'C', shift: true }],
      ['B', 'C'],
      'B',
    ],
    [
      'Ctrl-Shift adds D to F, skipping the missing E',
      'recent',
      [{ path: 'A' }, { path: 'D', shift: true }, { path: 'F', shift: true, ctrl: true }],
      ['A', 'B', 'C', 'D', 'F'],
      'A',
    ],
    [
      'Ctrl-Shift adds a range to a Ctrl selection',
      'recent',
      [{ path: 'A' }, { path: 'D', ctrl: true }, { path: 'F', shift: true, ctrl: true }],
      ['A', 'D', 'F'],
      'D',
    ],
    ['Shift without anchor is a click', 'recent', [{ path: 'C', shift: true }], ['C'], 'C'],
    ['missing never selected by a click', 'recent', [{ path: 'A' }, { path: 'E' }], [], 'E'],
    ['missing never selected with Ctrl', 'recent', [{ path: 'A' }, { path: 'E', ctrl: true }], ['A'], 'E'],
    ['Home: click', 'home', [{ path: 'A' }, { path: 'B' }], ['B'], undefined],
    [
      'Home: Ctrl toggles',
      'home',
      [{ path: 'A' }, { path: 'B', ctrl: true }, { path: 'A', ctrl: true }],
      ['B'],
      undefined,
    ],
    ['Home: Shift is a plain click', 'home', [{ path: 'A' }, { path: 'C', shift: true }], ['C'], undefined],
  ])('%s', (_label, page, clicks, selection, anchor) => {
    const state = clicks.reduce((current, click) => selectOnClick(current, click, displayed, page), empty);
    expect(state).toEqual({ selection, anchor });
  });

  it('a Shift range from an anchor that is filtered out starts afresh', () => {
    const state = selectOnClick({ selection: ['Z'], anchor: 'Z' }, { path: 'C', shift: true }, displayed);
    expect(state).toEqual({ selection: ['C'], anchor: 'C' });
  });

  it.each([
    [[], 'none'],
    [['A', 'C'], 'some'],
    [['A', 'B', 'C', 'D', 'F'], 'all'],
    [['Q'], 'none'],
  ])('header box for %j is %s', (selection, state) => {
    expect(headerState(displayed, selection)).toBe(state);
  });

  it('ticking the header selects every displayed project but the missing one', () => {
    expect(selectAll(displayed)).toEqual(['A', 'B', 'C', 'D', 'F']);
  });

  it('selected projects follow the current list in selection order', () => {
    const reloaded = [
      { path: 'B', isMissing: false },
      { path: 'A', isMissing: true },
      { path: 'C', isMissing: false },
    ];
    expect(selectedProjects(['C', 'A', 'B', 'gone'], reloaded).map((project) => project.path)).toEqual(['C', 'B']);
  });
});

// Shift with an arrow: the state before, the move, then the expected selection and anchor.
describe('Shift with an arrow key', () => {
  it.each([
    ['from an unselected project selects it and the next', empty, ['B', 'C'], ['B', 'C'], 'B'],
    [
      'from an unselected project beside a selection starts anew',
      { selection: ['F'], anchor: 'F' },
      ['B', 'C'],
      ['B', 'C'],
      'B',
    ],
    [
      'from a selected one grows from the anchor',
      { selection: ['B', 'C'], anchor: 'B' },
      ['C', 'D'],
      ['B', 'C', 'D'],
      'B',
    ],
    [
      'back towards the anchor shrinks the range',
      { selection: ['B', 'C', 'D'], anchor: 'B' },
      ['D', 'C'],
      ['B', 'C'],
      'B',
    ],
    ['past the anchor turns the range', { selection: ['C'], anchor: 'C' }, ['C', 'B'], ['C', 'B'], 'C'],
    ['over a missing project leaves it out', empty, ['D', 'E'], ['D'], 'D'],
    ['an anchor no longer shown is replaced', { selection: ['C'], anchor: 'Z' }, ['C', 'D'], ['C', 'D'], 'C'],
  ])('%s', (_, state, [from, to], selection, anchor) => {
    expect(extendByKey(state, from, to, displayed)).toEqual({ selection, anchor });
  });
});
