import { useEffect, useState } from 'react';
import { useHostBridge } from '../bridge/useHostBridge.js';

// [value, setValue]; value is undefined until the host has answered.
export function useSetting(key, defaultValue) {
  const bridge = useHostBridge();
  const [value, setValue] = useState(undefined);
  useEffect(() => {
    let current = true;
    bridge.getSettings(key, defaultValue).then(
      (answer) => current && setValue(answer),
      () => current && setValue(defaultValue),
    );
    return () => {
      current = false;
    };
  }, [bridge, key, defaultValue]);
  return [value, setValue];
}
