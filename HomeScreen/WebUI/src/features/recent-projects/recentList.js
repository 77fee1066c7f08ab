// Builds the Recent page's displayed list: recovery projects first in host order, then the others
// filtered by the words of the filter text and sorted by the sort table.

export const sortKeys = ['name', 'last', 'size', 'type'];

// Made at the first comparison: a collator costs milliseconds to make (its locale's data), which
// the first paint of a page that sorts nothing would wait for at script load.
let collator;
const compareText = (a, b) =>
  (collator ??= new Intl.Collator(undefined)).compare(String(a ?? '').toLowerCase(), String(b ?? '').toLowerCase());

// "asc" of each key; "desc" is the reverse. Name "asc" lists Z first, type "asc" A first.
const ascending = {
  last: (a, b) => b.date - a.date,
  name: (a, b) => compareText(b.name, a.name),
  size: (a, b) => b.size - a.size,
  type: (a, b) => compareText(a.type, b.type),
};

export function compareProjects(sortKey, direction) {
  const compare = ascending[sortKey] ?? ascending.last;
  return direction === 'desc' ? (a, b) => compare(b, a) : compare;
}

export function filterWords(filterText) {
  return String(filterText ?? '')
    .split(' ')
    .map((word) => word.trim().toLowerCase())
    .filter((word) => word.length > 0);
}

function metadataValues(project) {
  const values = [];
  for (const entry of Array.isArray(project.metadata) ? project.metadata : []) {
    if (entry !== null && typeof entry === 'object') {
      for (const value of Object.values(entry)) {
        values.push(String(value ?? ''));
      }
    }
  }
  return values;
}

export function searchText(project) {
  return [String(project.name ?? ''), ...metadataValues(project)].join('@#@').toLowerCase();
}

// The host's list split once and the others sorted once per sort order, so that a keystroke in the
// filter only scores and groups (stable grouping keeps the sort order inside each score).
export function prepareRecentList(projects) {
  const list = Array.isArray(projects) ? projects : [];
  const recovery = list.filter((project) => project.isRecovery);
  const others = list.filter((project) => !project.isRecovery);
  const sorted = new Map();
  let texts;
  return {
    recovery,
    others,
    sortedOthers(sortKey, direction) {
      const key = `${sortKey}/${direction}`;
      if (!sorted.has(key)) {
        sorted.set(key, [...others].sort(compareProjects(sortKey, direction)));
      }
      return sorted.get(key);
    },
    prepareSearch() {
      texts ??= new Map(others.map((other) => [other, searchText(other)]));
    },
    searchTextOf(project) {
      this.prepareSearch();
      return texts.get(project) ?? searchText(project);
    },
  };
}

// Pinned projects (paths, first pinned first) that made it through the filter move up to just
// below the recovery projects, in pin order; everything else keeps its place.
export function withPinsFirst(list, recoveryCount, pins) {
  if (!Array.isArray(pins) || pins.length === 0) {
    return list;
  }
  const order = new Map(pins.map((path, index) => [path, index]));
  const rest = list.slice(recoveryCount);
  const pinned = rest.filter((project) => order.has(project.path));
  if (pinned.length === 0) {
    return list;
  }
  pinned.sort((a, b) => order.get(a.path) - order.get(b.path));
  return list.slice(0, recoveryCount).concat(
    pinned,
    rest.filter((project) => !order.has(project.path)),
  );
}

export function displayedList(prepared, { filterText, sortKey, direction, pins }) {
  return withPinsFirst(unpinnedList(prepared, { filterText, sortKey, direction }), prepared.recovery.length, pins);
}

function unpinnedList(prepared, { filterText, sortKey, direction }) {
  const sortedOthers = prepared.sortedOthers(sortKey, direction);
  const words = filterWords(filterText);
  if (words.length === 0) {
    return prepared.recovery.concat(sortedOthers);
  }
  const groups = Array.from({ length: words.length + 1 }, () => []);
  for (const project of sortedOthers) {
    const text = prepared.searchTextOf(project);
    let score = 0;
    for (const word of words) {
      if (text.includes(word)) {
        score += 1;
      }
    }
    if (score > 0) {
      groups[score].push(project);
    }
  }
  let result = prepared.recovery;
  for (let score = words.length; score > 0; score -= 1) {
    result = result.concat(groups[score]);
  }
  return result === prepared.recovery ? [...result] : result;
}

export function buildRecentList(projects, options) {
  return displayedList(prepareRecentList(projects), options);
}
