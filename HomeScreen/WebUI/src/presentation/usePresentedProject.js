import { useCallback, useMemo } from 'react';
import { useLabel } from '../components/useLabel.js';
import { usePresentationMode } from './presentationContext.js';
import { placeholderNumbers, presentedProject } from './presentationMode.js';

// For views of recent projects: a function from a project to what the view may show of it, the
// project itself unless presentation mode is on. `projects` is the host's list, which numbers
// the placeholders. Actions keep using the project itself.
export function usePresentedProject(projects) {
  const { on } = usePresentationMode();
  const label = useLabel();
  const numbers = useMemo(() => placeholderNumbers(projects), [projects]);
  return useCallback((project) => (on
    ? presentedProject(project, numbers.get(project?.path) ?? numbers.size + 1, (number) => label('presentation_project', number))
    : project), [on, numbers, label]);
}
