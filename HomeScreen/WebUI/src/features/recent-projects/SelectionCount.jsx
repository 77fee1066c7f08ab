import { LiveRegion } from '../../components/LiveRegion.jsx';

export function selectionCountText(count) {
  return count === 1 ? '1 project selected' : `${count} projects selected`;
}

// The number of selected projects for screen readers, read out whenever it changes.
export function SelectionCount({ count }) {
  return <LiveRegion id="recent-selection-count" text={selectionCountText(count)} />;
}
