// Shown from script load until the first render replaces it; plain DOM, React is not running yet.
export function showStartSpinner(root) {
  const outer = document.createElement('span');
  outer.className = 'start-spinner';
  const ring = document.createElement('span');
  ring.className = 'first-loading';
  outer.appendChild(ring);
  root.replaceChildren(outer);
}
