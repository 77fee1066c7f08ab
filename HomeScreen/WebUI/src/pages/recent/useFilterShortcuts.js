import { useEffect } from 'react';

export const filterInputId = 'recent_search_input';

function isEditable(target) {
  return target instanceof Element && target.closest('input, textarea, select, [contenteditable]') !== null;
}

// "/" (outside text fields) or Ctrl+F focuses the Recent page's filter box; Escape in the box
// clears it.
export function useFilterShortcuts(enabled) {
  useEffect(() => {
    if (!enabled) {
      return undefined;
    }
    const onKeyDown = (event) => {
      const input = document.getElementById(filterInputId);
      if (!input) {
        return;
      }
      const command = event.ctrlKey || event.metaKey;
      if (
        (event.key === '/' && !command && !isEditable(event.target)) ||
        (command && event.key.toLowerCase() === 'f')
      ) {
        event.preventDefault();
        input.focus();
        input.select();
      } else if (event.key === 'Escape' && event.target === input && input.value !== '') {
        event.preventDefault();
        // Through the native setter, so that the box's own change handler sees the change.
        const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
        setter.call(input, '');
        input.dispatchEvent(new Event('input', { bubbles: true }));
      }
    };
    document.addEventListener('keydown', onKeyDown);
    return () => document.removeEventListener('keydown', onKeyDown);
  }, [enabled]);
}
