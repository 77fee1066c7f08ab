import { useCallback, useMemo } from 'react';
import { useLabel } from '../../components/useLabel.js';
import { usePresentationMode } from './presentationContext.js';
import { placeholderNumbers, presentedProject } from './presentationMode.js';

// Numbers for views that do not hold the whole list (a card, a row, the tooltip): each path gets
// the next number when it is first shown, and keeps it for the document's life, so that the card,
// its row and its tooltip agree and sorting changes no number.
const seenPaths = new Map();

function documentNumber(path) {
  if (!seenPaths.has(path)) {
    seenPaths.set(path, seenPaths.size + 1);
  }
  return seenPaths.get(path);
}

// For views of recent projects: a function from a project to what the view may show of it, the
// project itself unless presentation mode is on. With `projects` (the host's list) the
// placeholders are numbered in its order, else in the order the document first shows them.
// Actions keep using the project itself.
export function usePresentedProject(projects) {
  const { on } = usePresentationMode();
  const label = useLabel();
  const numbers = useMemo(() => (projects ? placeholderNumbers(projects) : undefined), [projects]);
  return useCallback(
    (project) => {
      if (!on) {
        return project;
      }
      const number = numbers ? (numbers.get(project?.path) ?? numbers.size + 1) : documentNumber(project?.path);
      return presentedProject(project, number, (n) => label('presentation_project', n));
    },
    [on, numbers, label],
  );
}
