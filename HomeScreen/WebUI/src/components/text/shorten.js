// Cuts a card text before the first blank at or after `position` and marks the cut with "...";
// a text without such a blank stays whole, so no word is ever split.
export function shorten(text, position) {
  const whole = typeof text === 'string' ? text : String(text ?? '');
  const at = whole.indexOf(' ', position);
  return at < 0 ? whole : `${whole.slice(0, at)}...`;
}
