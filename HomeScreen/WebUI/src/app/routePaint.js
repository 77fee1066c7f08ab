import { webFontFamily, webFontWeights } from './webFont.js';

// The moment the route's content first reached the screen: a performance mark set after the first
// commit of the routes and the frame that follows it (the message after that frame's callbacks runs
// once the frame has been painted). Its detail tells whether every face of the web font was ready
// for that frame (else the text showed a fallback face first). The benchmarks read it; nothing in
// the app waits for it.
export const routePaintMark = 'homescreen-route-paint';

function webFontReady(fonts) {
  if (!fonts || typeof fonts.check !== 'function') {
    return null;
  }
  return webFontWeights.every((weight) => fonts.check(`${weight} 1em "${webFontFamily}"`, 'Aa'));
}

export function markRoutePaintAfterNextFrame(win = window) {
  const perf = win.performance;
  if (!perf || typeof perf.mark !== 'function' || perf.getEntriesByName(routePaintMark).length > 0) {
    return;
  }
  // Read at the commit: what the frame after it could draw with.
  const fontReady = webFontReady(win.document?.fonts);
  const mark = () => {
    if (perf.getEntriesByName(routePaintMark).length === 0) {
      perf.mark(routePaintMark, { detail: { webFontReady: fontReady } });
    }
  };
  if (typeof win.requestAnimationFrame !== 'function' || typeof win.MessageChannel !== 'function') {
    win.setTimeout(mark, 0);
    return;
  }
  win.requestAnimationFrame(() => {
    const channel = new win.MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      mark();
    };
    channel.port2.postMessage(0);
  });
}
