// Keys of the further actions on a focused card or row, when the host offers them: P pins or
// unpins, Ctrl+Shift+C copies the path, Ctrl+Shift+E shows the file in the file manager (not for
// a missing project). Everything else goes to the page's own handlers.
export function extraHandlers(handlers, extras, selection) {
  if (!extras.enabled) {
    return handlers;
  }
  return {
    ...handlers,
    extras,
    keyDown: (project, event) => {
      if (event.target === event.currentTarget) {
        const key = event.key.toLowerCase();
        const command = event.ctrlKey || event.metaKey;
        if (key === 'p' && !command && !event.altKey) {
          event.preventDefault();
          const targets = selection.selected.some((item) => item.path === project.path) ? selection.selected : [project];
          extras.setPinned(targets, !extras.isPinned(project));
          return;
        }
        if (command && event.shiftKey && key === 'c') {
          event.preventDefault();
          extras.copyPath(project);
          return;
        }
        if (command && event.shiftKey && key === 'e' && !project.isMissing) {
          event.preventDefault();
          extras.showInFileManager(project);
          return;
        }
      }
      handlers.keyDown(project, event);
    },
  };
}
