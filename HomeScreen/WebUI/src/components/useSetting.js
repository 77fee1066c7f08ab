import { useCallback, useEffect, useState } from 'react';
import { useHostBridge } from '../bridge/useHostBridge.js';

// [value, save] of one of the host's options; value is undefined until the host has answered
// (`defaultValue` when it could not). `save` shows the new value at once and stores it.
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
  const save = useCallback(
    (next) => {
      setValue(next);
      bridge.setSettings(key, next).catch((error) => console.warn('Saving the option failed:', error));
    },
    [bridge, key],
  );
  return [value, save];
}
