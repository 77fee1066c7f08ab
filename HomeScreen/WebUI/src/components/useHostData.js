import { useCallback, useEffect, useState } from 'react';

function convert(answer, map) {
  if (!map) {
    return answer;
  }
  return Array.isArray(answer) ? answer.map(map) : [];
}

// Loads a host data source ({ data: loader or ready value, map }); returns
// [value, setValue, reload, settled], settled turning true once the first load has answered or
// failed. The source is taken when the component mounts; a failed load keeps the current value.
export function useHostData(source) {
  const [{ data, map }] = useState(source);
  const [value, setValue] = useState(() => (typeof data === 'function' ? [] : data));
  const [reloadCount, setReloadCount] = useState(0);
  const [settled, setSettled] = useState(typeof data !== 'function');

  useEffect(() => {
    if (typeof data !== 'function') {
      return undefined;
    }
    let current = true;
    Promise.resolve()
      .then(() => data())
      .then(
        (answer) => {
          if (current) {
            setValue(convert(answer, map));
            setSettled(true);
          }
        },
        (error) => {
          console.warn('Host data could not be loaded:', error);
          if (current) {
            setSettled(true);
          }
        },
      );
    return () => {
      current = false;
    };
  }, [data, map, reloadCount]);

  const reload = useCallback(() => {
    if (typeof data === 'function') {
      setReloadCount((count) => count + 1);
    } else {
      setValue(data);
    }
  }, [data]);
  return [value, setValue, reload, settled];
}
