// Keys on a card or row: Enter opens like a double click, Space selects like a click (with its
// modifiers), without the click's hold; the lists call `extend` for Shift with an arrow.
export function projectHandlers(selection) {
  return {
    extend: selection.extend,
    click: selection.click,
    doubleClick: selection.doubleClick,
    open: selection.open,
    remove: selection.remove,
    keyDown: (project, event) => {
      if (event.target !== event.currentTarget) {
        return;
      }
      if (event.key === 'Enter') {
        event.preventDefault();
        selection.doubleClick(project);
      } else if (event.key === ' ') {
        event.preventDefault();
        selection.select(project, { ctrl: event.ctrlKey || event.metaKey, shift: event.shiftKey });
      }
    },
  };
}
