// The moment the route's content first reached the screen: a performance mark set after the first
// commit of the routes and the frame that follows it (the message after that frame's callbacks runs
// once the frame has been painted). The benchmarks read it; nothing in the app waits for it.
export const routePaintMark = 'homescreen-route-paint';

export function markRoutePaintAfterNextFrame(win = window) {
  const perf = win.performance;
  if (!perf || typeof perf.mark !== 'function' || perf.getEntriesByName(routePaintMark).length > 0) {
    return;
  }
  const mark = () => {
    if (perf.getEntriesByName(routePaintMark).length === 0) {
      perf.mark(routePaintMark);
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
