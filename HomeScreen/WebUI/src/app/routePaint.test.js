import { describe, expect, it } from 'vitest';
import { markRoutePaintAfterNextFrame, routePaintMark } from './routePaint.js';

// A window whose frames and messages run when the test says so.
function fakeWindow({ loadedWeights = ['400', '500', '700'] } = {}) {
  const frames = [];
  const messages = [];
  const marks = [];
  class MessageChannel {
    constructor() {
      this.port1 = { onmessage: null, close() {} };
      this.port2 = { postMessage: () => messages.push(() => this.port1.onmessage?.({})) };
    }
  }
  return {
    frames,
    messages,
    marks,
    requestAnimationFrame: (callback) => frames.push(callback),
    MessageChannel,
    setTimeout: (callback) => messages.push(callback),
    document: { fonts: { check: (font) => loadedWeights.some((weight) => font.startsWith(`${weight} `)) } },
    performance: {
      mark: (name, options) => marks.push({ name, detail: options?.detail }),
      getEntriesByName: (name) => marks.filter((mark) => mark.name === name),
    },
  };
}

const run = (queue) => queue.splice(0).forEach((callback) => callback());

describe('markRoutePaintAfterNextFrame', () => {
  it('marks once, after the next frame and the message that follows it', () => {
    const win = fakeWindow();
    markRoutePaintAfterNextFrame(win);
    markRoutePaintAfterNextFrame(win);
    expect(win.marks).toEqual([]);
    run(win.frames);
    expect(win.marks).toEqual([]);
    run(win.messages);
    expect(win.marks).toEqual([{ name: routePaintMark, detail: { webFontReady: true } }]);
    markRoutePaintAfterNextFrame(win);
    run(win.frames);
    run(win.messages);
    expect(win.marks).toHaveLength(1);
  });

  it.each([
    ['every face ready', ['400', '500', '700'], true],
    ['a face still loading', ['400', '700'], false],
  ])('tells whether the web font was ready at the commit: %s', (_name, loadedWeights, ready) => {
    const win = fakeWindow({ loadedWeights });
    markRoutePaintAfterNextFrame(win);
    run(win.frames);
    run(win.messages);
    expect(win.marks[0].detail).toEqual({ webFontReady: ready });
  });
});
