import { useEffect, useState } from 'react';

const pending = Object.freeze({ status: 'pending', value: undefined, error: undefined });

// Promises whose value is known when they are made: a view shows the value at once instead of
// a loading frame (content replaced by a refresh).
const knownValues = new WeakMap();

export function resolvedWith(value) {
  const promise = Promise.resolve(value);
  knownValues.set(promise, value);
  return promise;
}

function startState(promise) {
  return knownValues.has(promise)
    ? { promise, status: 'fulfilled', value: knownValues.get(promise), error: undefined }
    : { promise, ...pending };
}

// The state of a promise: { status: "pending" | "fulfilled" | "rejected", value, error }.
export function usePromise(promise) {
  const [state, setState] = useState(() => startState(promise));
  if (state.promise !== promise) {
    // A new promise starts pending again at once, not one render later.
    setState(startState(promise));
  }
  useEffect(() => {
    let current = true;
    Promise.resolve(promise).then(
      (value) => current && setState({ promise, status: 'fulfilled', value, error: undefined }),
      (error) => current && setState({ promise, status: 'rejected', value: undefined, error }),
    );
    return () => {
      current = false;
    };
  }, [promise]);
  const { status, value, error } = state.promise === promise ? state : startState(promise);
  return { status, value, error };
}
