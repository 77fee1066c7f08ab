import { useEffect, useState } from 'react';

const pending = Object.freeze({ status: 'pending', value: undefined, error: undefined });

// The state of a promise: { status: "pending" | "fulfilled" | "rejected", value, error }.
export function usePromise(promise) {
  const [state, setState] = useState({ promise, ...pending });
  if (state.promise !== promise) {
    // A new promise starts pending again at once, not one render later.
    setState({ promise, ...pending });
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
  const { status, value, error } = state.promise === promise ? state : pending;
  return { status, value, error };
}
