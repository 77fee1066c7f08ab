// Presentation mode keeps private project details off a shared screen: names, paths, pictures
// and metadata of recent projects give way to neutral placeholders. Each page remembers its own
// choice; the host may switch it through its settings.

export function presentationStorageKey(page) {
  return `presentation-mode-${page}`;
}

export function readStoredPresentation(page) {
  try {
    return localStorage.getItem(presentationStorageKey(page)) === 'on';
  } catch {
    return false;
  }
}

export function storePresentation(page, on) {
  try {
    localStorage.setItem(presentationStorageKey(page), on ? 'on' : 'off');
  } catch {
    // Storage may be unavailable; the mode still holds for this document.
  }
}

// Placeholder numbers by path, in the host's order, so that a project keeps its number when the
// list is sorted or filtered.
export function placeholderNumbers(projects) {
  const numbers = new Map();
  for (const project of Array.isArray(projects) ? projects : []) {
    const path = project?.path;
    if (!numbers.has(path)) {
      numbers.set(path, numbers.size + 1);
    }
  }
  return numbers;
}

// What a card, row or tooltip may show of a project in presentation mode: the placeholder name,
// no path, no pictures, no metadata. Date, size, type and the recovery and missing marks stay:
// they tell nothing about the project's content. The original keeps its path for selecting,
// opening and removing.
export function presentedProject(project, number, placeholderName) {
  return {
    ...project,
    name: placeholderName(number),
    path: '',
    thumbnail: '',
    planImages: [],
    metadata: [],
  };
}
