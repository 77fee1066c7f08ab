import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState } from 'react';
import { extendByKey, selectOnClick, selectedProjects } from './selection.js';

export const clickHoldMs = 200;

function isEditable(target) {
  return (
    target instanceof Element &&
    (target.closest('input, textarea, select, [contenteditable=""], [contenteditable="true"]') !== null ||
      target.closest('dialog[open]') !== null)
  );
}

// Selection, clicks held 200 ms to tell them from double clicks, opening and removal, shared by
// the Home and Recent pages. `projects` is the page's whole list, `displayed` the part shown in
// displayed order; `setProjects` changes the page's list; `afterRemove` runs once a removal is done,
// with the projects removed.
export function useProjectSelection({ page, projects, displayed, setProjects, actions, afterRemove }) {
  const [state, setState] = useState({ selection: [], anchor: undefined });
  const displayedRef = useRef(displayed);
  useLayoutEffect(() => {
    displayedRef.current = displayed;
  }, [displayed]);
  const timer = useRef(undefined);
  useEffect(() => () => clearTimeout(timer.current), []);

  const select = useCallback(
    (project, modifiers = {}) => {
      setState((current) => selectOnClick(current, { path: project.path, ...modifiers }, displayedRef.current, page));
    },
    [page],
  );

  const extend = useCallback((from, to) => {
    setState((current) => extendByKey(current, from.path, to.path, displayedRef.current));
  }, []);

  const click = useCallback(
    (project, event) => {
      const modifiers = { ctrl: event.ctrlKey || event.metaKey, shift: event.shiftKey };
      clearTimeout(timer.current);
      timer.current = setTimeout(() => select(project, modifiers), clickHoldMs);
    },
    [select],
  );

  const doubleClick = useCallback(
    (project) => {
      clearTimeout(timer.current);
      if (!project.isMissing) {
        actions.open([project]);
      }
    },
    [actions],
  );

  const selectAllPaths = useCallback((paths) => setState((current) => ({ ...current, selection: paths })), []);

  const remove = useCallback(
    async (projects) => {
      const removed = new Set();
      for (const project of projects) {
        try {
          await actions.remove(project.path);
          removed.add(project.path);
        } catch (error) {
          console.warn('Removing failed:', error);
        }
      }
      if (removed.size === 0) {
        return;
      }
      setProjects((list) => list.filter((project) => !removed.has(project.path)));
      setState((current) => ({ ...current, selection: current.selection.filter((path) => !removed.has(path)) }));
      afterRemove?.(projects.filter((project) => removed.has(project.path)));
    },
    [actions, setProjects, afterRemove],
  );

  const selected = useMemo(() => selectedProjects(state.selection, projects), [state.selection, projects]);
  const selectedRef = useRef(selected);
  useLayoutEffect(() => {
    selectedRef.current = selected;
  }, [selected]);

  // Delete released while the page is shown removes every selected project; not while typing.
  useEffect(() => {
    const onKeyUp = (event) => {
      if (event.key === 'Delete' && !isEditable(event.target) && selectedRef.current.length > 0) {
        remove(selectedRef.current);
      }
    };
    document.addEventListener('keyup', onKeyUp);
    return () => document.removeEventListener('keyup', onKeyUp);
  }, [remove]);

  return useMemo(
    () => ({
      selection: state.selection,
      selected,
      select,
      extend,
      click,
      doubleClick,
      selectAllPaths,
      remove,
      open: actions.open,
    }),
    [state.selection, selected, select, extend, click, doubleClick, selectAllPaths, remove, actions.open],
  );
}
