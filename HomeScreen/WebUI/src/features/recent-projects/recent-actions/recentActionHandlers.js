import { commandsFor } from './projectCommands.js';

// Keys on a focused card or row when the host offers the recent actions: Space toggles the
// project in the selection, Shift with an arrow extends it (the list calls `extend`), Ctrl+A
// selects every displayed project (`selectAll`, where the page has one), P pins or unpins,
// Ctrl+Shift with a project command's key runs it (C copies the path, E shows the file in the file
// manager). Everything else goes to the page's own handlers.
export function recentActionHandlers(handlers, recentActions, selection, selectAll) {
  if (!recentActions.enabled) {
    return handlers;
  }
  return {
    ...handlers,
    keyDown: (project, event) => {
      if (event.target === event.currentTarget) {
        const key = event.key.toLowerCase();
        const command = event.ctrlKey || event.metaKey;
        if (key === ' ' && !event.shiftKey) {
          event.preventDefault();
          selection.select(project, { ctrl: true });
          return;
        }
        if (command && key === 'a' && selectAll) {
          event.preventDefault();
          selectAll();
          return;
        }
        if (key === 'p' && !command && !event.altKey) {
          event.preventDefault();
          const targets = selection.selected.some((item) => item.path === project.path)
            ? selection.selected
            : [project];
          recentActions.setPinned(targets, !recentActions.isPinned(project));
          return;
        }
        const projectCommand =
          command && event.shiftKey
            ? commandsFor(project, recentActions.commands).find((item) => item.shortcut === key)
            : undefined;
        if (projectCommand) {
          event.preventDefault();
          recentActions.run(projectCommand, project);
          return;
        }
      }
      handlers.keyDown(project, event);
    },
  };
}
