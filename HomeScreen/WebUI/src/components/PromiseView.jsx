import { LoadErrorView } from './LoadErrorView.jsx';
import { LoadingView } from './LoadingView.jsx';
import { usePromise } from './usePromise.js';

export function PromiseView({ promise, onLoad, fallback = <LoadingView />, errorElement = <LoadErrorView /> }) {
  const { status, value, error } = usePromise(promise);
  if (status === 'fulfilled') {
    return onLoad(value);
  }
  if (status === 'rejected') {
    return typeof errorElement === 'function' ? errorElement(error) : errorElement;
  }
  return fallback;
}
