// Where the project tooltip goes, in the coordinates of its grid or table: below a card and
// centred on it, or 10 px below the pointer of a table row; moved inwards when it would reach more
// than 30 px beyond the container's edges, with its arrow still pointing at the same x.

export const tooltipGap = 10;
export const tooltipEdgeAllowance = 30;

// target: { x, top } the point the arrow shows and the tooltip's top; width: the tooltip's width;
// bounds: { left, right } of the grid or table.
export function placeTooltip({ x, top }, width, bounds) {
  let left = x - width / 2;
  const minLeft = bounds.left - tooltipEdgeAllowance;
  const maxRight = bounds.right + tooltipEdgeAllowance;
  if (left + width > maxRight) {
    left -= left + width - maxRight;
  }
  if (left < minLeft) {
    left += minLeft - left;
  }
  const arrow = width > 0 ? ((x - left) / width) * 100 : 50;
  return {
    left: Math.round(left),
    top: Math.round(top),
    arrow: Math.abs(arrow - 50) < 0.01 ? '50%' : `${Number(arrow.toFixed(2))}%`,
  };
}

export function cardTooltipTarget(cardRect) {
  return { x: cardRect.left + cardRect.width / 2, top: cardRect.top + cardRect.height + tooltipGap };
}

export function rowTooltipTarget(pointer) {
  return { x: pointer.x, top: pointer.y + tooltipGap };
}

export function tooltipStorageKey(path) {
  return `tooltip-${encodeURIComponent(path)}`;
}

export function storeTooltipPosition(path, position) {
  try {
    localStorage.setItem(tooltipStorageKey(path), JSON.stringify(position));
  } catch {
    // Storage may be unavailable; the tooltip is placed all the same.
  }
}

export const resetTooltipPosition = ['0', '0', '50%'];
