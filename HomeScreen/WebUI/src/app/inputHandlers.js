const zoomKeys = new Set(['=', '+', '_', '-']);
export const contentAreaId = 'scroll_container__content';

// Text fields keep their own selection and context menu (select, copy, paste).
export function isEditableTarget(target) {
  const element = target?.nodeType === 3 ? target.parentElement : target;
  if (!element || typeof element.closest !== 'function') {
    return false;
  }
  const field = element.closest('input, textarea, [contenteditable]');
  if (!field) {
    return false;
  }
  if (field.isContentEditable) {
    return true;
  }
  const textTypes = ['text', 'search', 'url', 'email', 'tel', 'password', 'number'];
  return field.tagName === 'TEXTAREA' || (field.tagName === 'INPUT' && textTypes.includes(field.type));
}

// Page-wide input rules: no zoom by keyboard or wheel, no scrolling of the document behind the
// content area at its ends, no text selection and no context menu outside text fields.
export function registerInputHandlers(doc = document, win = window) {
  let ctrlDown = false;

  const onKeyDown = (event) => {
    if (event.ctrlKey) {
      ctrlDown = true;
      if (zoomKeys.has(event.key)) {
        event.preventDefault();
      }
    }
  };

  const onKeyUp = (event) => {
    if (!event.ctrlKey) {
      ctrlDown = false;
    }
  };

  const onMouseWheel = (event) => {
    if (event.ctrlKey || ctrlDown || win.event?.ctrlKey) {
      event.preventDefault();
      return;
    }
    const content = doc.getElementById(contentAreaId);
    if (!content || !(event.target instanceof win.Node) || !content.contains(event.target)) {
      return;
    }
    const delta = typeof event.deltaY === 'number' ? event.deltaY : -(event.wheelDelta ?? 0);
    const atTop = content.scrollTop <= 0;
    const atBottom = content.scrollTop >= content.scrollHeight - content.clientHeight;
    if ((atTop && delta < 0) || (atBottom && delta > 0)) {
      event.preventDefault();
    }
  };

  const cancel = (event) => {
    if (!isEditableTarget(event.target)) {
      event.preventDefault();
    }
  };

  doc.addEventListener('keydown', onKeyDown);
  doc.addEventListener('keyup', onKeyUp);
  doc.addEventListener('mousewheel', onMouseWheel, { passive: false });
  doc.addEventListener('selectstart', cancel);
  doc.addEventListener('contextmenu', cancel);

  return () => {
    doc.removeEventListener('keydown', onKeyDown);
    doc.removeEventListener('keyup', onKeyUp);
    doc.removeEventListener('mousewheel', onMouseWheel, { passive: false });
    doc.removeEventListener('selectstart', cancel);
    doc.removeEventListener('contextmenu', cancel);
  };
}
