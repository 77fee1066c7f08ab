import { useCallback, useMemo, useRef, useState } from 'react';
import { useHostBridge } from '../../bridge/useHostBridge.js';
import { getSampleFileUrl } from '../../content/sampleFile.js';
import { messageHandler, useMessageListener } from '../useMessageListener.js';
import { pictureData } from './pictureData.js';

export function downloadKeyOf(title) {
  return `example@${title}`;
}

function hasPath(sample) {
  return typeof sample?.path === 'string' && sample.path.length > 0;
}

// The download state of one sample card ("none", "downloading", "failed", "success") and its
// progress, driven by the host's status messages under the sample's download key.
export function useSampleDownload(sample, pictureRef) {
  const bridge = useHostBridge();
  const title = sample.title;
  const key = downloadKeyOf(title);
  const [state, setState] = useState(() => (hasPath(sample) ? 'success' : 'none'));
  const [progress, setProgress] = useState(0);
  const attempt = useRef(0);

  const handlers = useMemo(() => [
    messageHandler('started', () => setState('downloading')),
    messageHandler('updateProgress', (payload) => {
      const value = Number(payload);
      if (Number.isFinite(value)) {
        setProgress(Math.min(100, Math.max(0, value)));
      }
    }),
    messageHandler('success', () => setState('success')),
    messageHandler('failed', () => setState('failed')),
    messageHandler('cancelled', () => setState('none')),
  ], []);
  useMessageListener(key, handlers);

  const startDownload = useCallback(async () => {
    const mine = ++attempt.current;
    // Only a failure of this attempt may mark the card; a cancel or a newer try has moved on.
    const fail = () => mine === attempt.current && setState((now) => (now === 'downloading' ? 'failed' : now));
    try {
      const url = await getSampleFileUrl(sample.SampleFile, bridge);
      if (typeof url !== 'string' || url.length === 0) {
        // A sample without a file cannot be downloaded: say so instead of spinning for ever.
        fail();
        return;
      }
      const picture = pictureRef.current;
      const address = picture?.currentSrc || picture?.getAttribute('src') || '';
      const data = await pictureData(address, picture);
      if (mine !== attempt.current) {
        return;
      }
      const id = typeof sample._id === 'number' ? sample._id : 0;
      await bridge.downloadExample(url, key, data, id, title);
    } catch (error) {
      console.warn('The sample download could not be started:', error);
      fail();
    }
  }, [bridge, sample, key, title, pictureRef]);

  const click = useCallback(() => {
    if (state === 'none' || state === 'failed') {
      setProgress(0);
      setState('downloading');
      startDownload();
    } else if (state === 'downloading') {
      attempt.current += 1;
      setState('none');
      bridge.cancelExample(key).catch((error) => console.warn('Cancel failed:', error));
    } else {
      bridge.openExampleProject(title).catch((error) => console.warn('Open failed:', error));
    }
  }, [bridge, state, startDownload, key, title]);

  return { state, progress, click, key };
}
