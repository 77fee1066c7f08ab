import { render } from 'preact';
import { useEffect, useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { runInputEffectsAtOnce } from './inputEffects.js';

// Moves the focus in an effect, as the lists do on an arrow key.
function Rows() {
  const [at, setAt] = useState(0);
  useEffect(() => {
    document.getElementById(`row-${at}`).focus();
  }, [at]);
  return (
    <div onKeyDown={(event) => event.key === 'ArrowDown' && setAt((n) => n + 1)}>
      {[0, 1, 2].map((n) => (
        <button key={n} id={`row-${n}`} type="button">
          {n}
        </button>
      ))}
    </div>
  );
}

const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));
const press = (key) => document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));

describe('runInputEffectsAtOnce', () => {
  let stop = () => {};
  let root;
  afterEach(() => {
    stop();
    render(null, root);
    root.remove();
  });

  it.each([
    ['runs the effects of each key before the next task', true, ['row-1', 'row-2']],
    ["without it the effect waits for the next frame (Preact's schedule)", false, ['row-0']],
  ])('%s', async (_name, installed, expected) => {
    root = document.body.appendChild(document.createElement('div'));
    if (installed) {
      stop = runInputEffectsAtOnce(document);
    }
    render(<Rows />, root);
    await new Promise((resolve) => setTimeout(resolve, 60));
    expect(document.activeElement.id).toBe('row-0');
    const seen = [];
    for (let i = 0; i < expected.length; i += 1) {
      press('ArrowDown');
      await nextTask();
      seen.push(document.activeElement.id);
    }
    expect(seen).toEqual(expected);
  });
});
