// Where an arrow key, Home or End takes the focus in `count` items laid out in rows of `columns`.
// Down from a column that the uneven last row lacks goes to the last item; Left and Right run
// on across rows; nothing moves past either end.
export function gridMove(key, index, count, columns) {
  if (count === 0) {
    return undefined;
  }
  const last = count - 1;
  switch (key) {
    case 'ArrowLeft':
      return Math.max(0, index - 1);
    case 'ArrowRight':
      return Math.min(last, index + 1);
    case 'ArrowUp':
      return index - columns >= 0 ? index - columns : index;
    case 'ArrowDown': {
      if (index + columns <= last) {
        return index + columns;
      }
      const lastRow = Math.floor(last / columns);
      return Math.floor(index / columns) < lastRow ? last : index;
    }
    case 'Home':
      return 0;
    case 'End':
      return last;
    default:
      return undefined;
  }
}
