import { Children, useLayoutEffect, useRef, useState } from 'react';
import { joinClassNames } from '../joinClassNames.js';
import { cardGap, fittingColumns, useCardWidth, useWindowWidth } from './useCardWidth.js';

export { useCardWidth } from './useCardWidth.js';

// The grid that cards and the big "more" button share.
//
// Without `columns` every child is shown and the grid wraps. With `columns` the grid shows one row:
// `true` counts the cells that fit into the grid's width (recounted on every window resize), a
// number fixes the count. The row holds the first (count - 1) children and `more` as its last
// cell (without `more`, the first `count` children). Until the width is known, all children show.
export default function CardGrid({ children, columns, more, className = '', id, ...rest }) {
  const cardWidth = useCardWidth();
  const windowWidth = useWindowWidth();
  const ref = useRef(null);
  const [measuredWidth, setMeasuredWidth] = useState(0);
  const oneRow = columns !== undefined && columns !== null && columns !== false;

  useLayoutEffect(() => {
    if (oneRow && ref.current) {
      setMeasuredWidth(ref.current.clientWidth);
    }
  }, [oneRow, windowWidth]);

  let cells = Children.toArray(children);
  if (oneRow) {
    const count =
      typeof columns === 'number' ? columns : measuredWidth > 0 ? fittingColumns(measuredWidth, cardWidth) : undefined;
    if (count !== undefined) {
      cells = cells.slice(0, Math.max(0, more ? count - 1 : count));
    }
  }

  return (
    <div
      ref={ref}
      id={id}
      className={joinClassNames(['grid w-full', className])}
      style={{ gridTemplateColumns: `repeat(auto-fill, ${cardWidth}px)`, gap: `${cardGap}px` }}
      {...rest}
    >
      {cells}
      {more}
    </div>
  );
}
