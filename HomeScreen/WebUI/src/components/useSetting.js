import { useEffect, useState } from 'react';
import { hostBridge } from '../bridge/HostBridge.js';

// [value, setValue]; value is undefined until the host has answered.
export function useSetting(key, defaultValue) {
  const [value, setValue] = useState(undefined);
  useEffect(() => {
    let current = true;
    hostBridge.getSettings(key, defaultValue).then(
      (answer) => current && setValue(answer),
      () => current && setValue(defaultValue),
    );
    return () => {
      current = false;
    };
  }, [key, defaultValue]);
  return [value, setValue];
}
