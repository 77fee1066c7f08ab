import { options } from 'preact';

// React runs the effects of an update made by a discrete user input (a key, a click) before the
// next input is handled; Preact runs every effect after the next frame. Without this, a key that
// moves the focus in an effect and the Enter pressed right after it would reach the old element.
// Updates that are not caused by an input keep Preact's timing, so the first paint waits for none.
const discreteInputs = [
  'keydown',
  'keyup',
  'click',
  'auxclick',
  'contextmenu',
  'pointerdown',
  'pointerup',
  'mousedown',
  'mouseup',
  'touchstart',
  'touchend',
  'beforeinput',
  'input',
  'change',
  'focusin',
  'focusout',
  'submit',
  'compositionend',
  'cut',
  'copy',
  'paste',
  'drop',
];

// Preact's own schedule: after the next frame, or a little later where frames do not come.
function afterNextFrame(callback) {
  let frame;
  const done = () => {
    clearTimeout(timeout);
    if (typeof cancelAnimationFrame === 'function') {
      cancelAnimationFrame(frame);
    }
    setTimeout(callback);
  };
  const timeout = setTimeout(done, 35);
  if (typeof requestAnimationFrame === 'function') {
    frame = requestAnimationFrame(done);
  }
}

function afterThisTask(callback) {
  queueMicrotask(callback);
}

// While a discrete input's task runs (its handlers and the renders they start), effects run as
// soon as the commit is done. Preact asks its scheduler again whenever the scheduler changes, so an
// input that comes while a frame's effects wait gets them run at once too. Gives the removal.
export function runInputEffectsAtOnce(target = document, hooks = options) {
  hooks.requestAnimationFrame = afterNextFrame;
  let resetPending = false;
  const onInput = () => {
    hooks.requestAnimationFrame = afterThisTask;
    if (!resetPending) {
      resetPending = true;
      setTimeout(() => {
        resetPending = false;
        hooks.requestAnimationFrame = afterNextFrame;
      });
    }
  };
  const listening = { capture: true, passive: true };
  for (const type of discreteInputs) {
    target.addEventListener(type, onInput, listening);
  }
  return () => {
    for (const type of discreteInputs) {
      target.removeEventListener(type, onInput, listening);
    }
    hooks.requestAnimationFrame = undefined;
  };
}
