import { LoadErrorView } from './LoadErrorView.jsx';
import { LoadingView } from './LoadingView.jsx';
import { usePromise } from './usePromise.js';
import { ViewErrorBoundary } from './ViewErrorBoundary.jsx';

function Loaded({ onLoad, value }) {
  return onLoad(value);
}

// A view that throws while showing the value shows the error view like a failed promise; the
// rest of the page goes on working.
export function PromiseView({ promise, onLoad, fallback = <LoadingView />, errorElement = <LoadErrorView /> }) {
  const { status, value, error } = usePromise(promise);
  if (status === 'fulfilled') {
    return (
      <ViewErrorBoundary resetKey={promise} fallback={errorElement}>
        <Loaded onLoad={onLoad} value={value} />
      </ViewErrorBoundary>
    );
  }
  if (status === 'rejected') {
    return typeof errorElement === 'function' ? errorElement(error) : errorElement;
  }
  return fallback;
}
