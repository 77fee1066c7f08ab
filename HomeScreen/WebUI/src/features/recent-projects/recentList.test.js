import { describe, expect, it } from 'vitest';
import { buildRecentList, prepareRecentList, displayedList } from './recentList.js';

const project = (name, fields = {}) => ({
  name,
  path: `/p/${name}`,
  type: 'Project',
  date: 0,
  size: 0,
  isRecovery: false,
  isMissing: false,
  metadata: [],
  ...fields,
});

const hostList = [
  project('Beta', { type: 'b-type', date: 2000, size: 30, metadata: [{ Client: 'Linz' }, { Phase: 'tender' }] }),
  project('Recovered Zeta', { isRecovery: true, date: 1 }),
  project('alpha', { type: 'C-type', date: 3000, size: 10, metadata: [{ Client: 'Graz' }] }),
  project('Gamma', { type: 'a-type', date: 1000, size: 20, metadata: [{ Client: 'Linz' }, { Note: '' }] }),
  project('Recovered Eta', { isRecovery: true, date: 9 }),
];

const names = (list) => list.map((entry) => entry.name);

describe('recent list building', () => {
  it.each([
    [
      'no filter, last asc: newer first',
      { filterText: '', sortKey: 'last', direction: 'asc' },
      ['Recovered Zeta', 'Recovered Eta', 'alpha', 'Beta', 'Gamma'],
    ],
    [
      'last desc: older first',
      { filterText: '', sortKey: 'last', direction: 'desc' },
      ['Recovered Zeta', 'Recovered Eta', 'Gamma', 'Beta', 'alpha'],
    ],
    [
      'name asc: Z first, case ignored',
      { filterText: '', sortKey: 'name', direction: 'asc' },
      ['Recovered Zeta', 'Recovered Eta', 'Gamma', 'Beta', 'alpha'],
    ],
    [
      'name desc: A first',
      { filterText: '', sortKey: 'name', direction: 'desc' },
      ['Recovered Zeta', 'Recovered Eta', 'alpha', 'Beta', 'Gamma'],
    ],
    [
      'type asc: A first, case ignored',
      { filterText: '', sortKey: 'type', direction: 'asc' },
      ['Recovered Zeta', 'Recovered Eta', 'Gamma', 'Beta', 'alpha'],
    ],
    [
      'type desc: Z first',
      { filterText: '', sortKey: 'type', direction: 'desc' },
      ['Recovered Zeta', 'Recovered Eta', 'alpha', 'Beta', 'Gamma'],
    ],
    [
      'size asc: larger first',
      { filterText: '', sortKey: 'size', direction: 'asc' },
      ['Recovered Zeta', 'Recovered Eta', 'Beta', 'Gamma', 'alpha'],
    ],
    [
      'size desc: smaller first',
      { filterText: '', sortKey: 'size', direction: 'desc' },
      ['Recovered Zeta', 'Recovered Eta', 'alpha', 'Gamma', 'Beta'],
    ],
    [
      'two words rank above one, non-matching drops out, recovery stays on top',
      { filterText: '  LINZ   tender ', sortKey: 'last', direction: 'asc' },
      ['Recovered Zeta', 'Recovered Eta', 'Beta', 'Gamma'],
    ],
    [
      'a group keeps the sort order inside it',
      { filterText: 'a', sortKey: 'name', direction: 'desc' },
      ['Recovered Zeta', 'Recovered Eta', 'alpha', 'Beta', 'Gamma'],
    ],
    [
      'words match metadata values, not their names',
      { filterText: 'client', sortKey: 'last', direction: 'asc' },
      ['Recovered Zeta', 'Recovered Eta'],
    ],
  ])('%s', (_label, options, expected) => {
    expect(names(buildRecentList(hostList, options))).toEqual(expected);
  });

  it('filters the same prepared list again and again without changing it', () => {
    const prepared = prepareRecentList(hostList);
    const options = { sortKey: 'last', direction: 'asc' };
    expect(names(displayedList(prepared, { ...options, filterText: 'graz' }))).toEqual([
      'Recovered Zeta',
      'Recovered Eta',
      'alpha',
    ]);
    expect(names(displayedList(prepared, { ...options, filterText: '' }))).toHaveLength(5);
    expect(names(hostList)).toEqual(['Beta', 'Recovered Zeta', 'alpha', 'Gamma', 'Recovered Eta']);
  });

  it('takes a missing or broken answer as an empty list', () => {
    expect(buildRecentList(undefined, { filterText: 'x', sortKey: 'last', direction: 'asc' })).toEqual([]);
    expect(
      names(
        buildRecentList([project('A', { metadata: [null, 'x', { k: null }] })], {
          filterText: 'a',
          sortKey: 'unknown',
          direction: 'asc',
        }),
      ),
    ).toEqual(['A']);
  });
});

describe('pinned projects in the recent list', () => {
  const pinnedList = [
    project('Recovered', { isRecovery: true }),
    project('Alpha', { date: 5, metadata: [{ Client: 'Linz' }] }),
    project('Beta', { date: 4 }),
    project('Gamma', { date: 3, metadata: [{ Client: 'Linz' }] }),
    project('Delta', { date: 2 }),
  ];
  it.each([
    ['no pins: the plain order', [], '', ['Recovered', 'Alpha', 'Beta', 'Gamma', 'Delta']],
    ['after recovery, in pin order', ['/p/Delta', '/p/Beta'], '', ['Recovered', 'Delta', 'Beta', 'Alpha', 'Gamma']],
    ['filtered like the rest', ['/p/Delta', '/p/Gamma'], 'linz', ['Recovered', 'Gamma', 'Alpha']],
    [
      'a pin of a project not listed is ignored',
      ['/p/Gone', '/p/Gamma'],
      '',
      ['Recovered', 'Gamma', 'Alpha', 'Beta', 'Delta'],
    ],
    [
      'a pinned recovery copy stays with the recovery copies',
      ['/p/Recovered', '/p/Beta'],
      '',
      ['Recovered', 'Beta', 'Alpha', 'Gamma', 'Delta'],
    ],
  ])('%s', (_, pins, filterText, expected) => {
    const list = displayedList(prepareRecentList(pinnedList), { filterText, sortKey: 'last', direction: 'asc', pins });
    expect(names(list)).toEqual(expected);
  });
});
