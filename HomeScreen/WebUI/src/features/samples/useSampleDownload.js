import { useCallback, useMemo, useRef, useState } from 'react';
import { useHostBridge } from '../../bridge/useHostBridge.js';
import { getSampleFileSize, getSampleFileUrl } from '../../content/sampleFile.js';
import { messageHandler, useMessageListener } from '../../components/useMessageListener.js';
import { pictureData } from './pictureData.js';

export function downloadKeyOf(title) {
  return `example@${title}`;
}

function isRecord(value) {
  return value !== null && typeof value === 'object';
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
  const downloaded = hasPath(sample);
  const [state, setState] = useState(() => (downloaded ? 'success' : 'none'));
  // The host's list may arrive after the server's: a shown sample that turns out to be on disk is
  // downloaded, unless a download of it is under way.
  const [seenDownloaded, setSeenDownloaded] = useState(downloaded);
  if (downloaded !== seenDownloaded) {
    setSeenDownloaded(downloaded);
    if (downloaded && state === 'none') {
      setState('success');
    }
  }
  const [progress, setProgress] = useState(0);
  const attempt = useRef(0);
  // An update replaces a downloaded file from the server's newer record; the host keeps the old
  // file until the new one is complete, so a cancelled or failed update leaves the card downloaded
  // (open, with the offer to update).
  const [updating, setUpdating] = useState(false);
  const [updated, setUpdated] = useState(false);

  const handlers = useMemo(
    () => [
      messageHandler('started', () => setState('downloading')),
      messageHandler('updateProgress', (payload) => {
        const value = Number(payload);
        if (Number.isFinite(value)) {
          setProgress(Math.min(100, Math.max(0, value)));
        }
      }),
      messageHandler('success', () => {
        if (updating) {
          setUpdated(true);
        }
        setState('success');
      }),
      messageHandler('failed', () => setState(updating ? 'success' : 'failed')),
      messageHandler('cancelled', () => setState(updating ? 'success' : 'none')),
    ],
    [updating],
  );
  useMessageListener(key, handlers);

  const startDownload = useCallback(
    async (source, asUpdate) => {
      const mine = ++attempt.current;
      // Only a failure of this attempt may mark the card; a cancel or a newer try has moved on.
      const before = asUpdate ? 'success' : 'failed';
      const fail = () => mine === attempt.current && setState((now) => (now === 'downloading' ? before : now));
      try {
        const url = await getSampleFileUrl(source.SampleFile, bridge);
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
        const id = typeof source._id === 'number' ? source._id : 0;
        const size = Number(getSampleFileSize(source.SampleFile, source.size));
        await bridge.downloadExample(url, key, data, id, title, size);
      } catch (error) {
        console.warn('The sample download could not be started:', error);
        fail();
      }
    },
    [bridge, key, title, pictureRef],
  );

  const download = useCallback(
    (asUpdate) => {
      setUpdating(asUpdate);
      setProgress(0);
      setState('downloading');
      startDownload(asUpdate ? sample.update : sample, asUpdate);
    },
    [sample, startDownload],
  );

  const updateAvailable = isRecord(sample.update) && !updated;
  // Downloads the server's newer version of a downloaded sample.
  const update = useCallback(() => {
    if (updateAvailable && state === 'success') {
      download(true);
    }
  }, [updateAvailable, state, download]);

  const click = useCallback(() => {
    if (state === 'none' || state === 'failed') {
      download(false);
    } else if (state === 'downloading') {
      attempt.current += 1;
      setState(updating ? 'success' : 'none');
      bridge.cancelExample(key).catch((error) => console.warn('Cancel failed:', error));
    } else {
      bridge.openExampleProject(title).catch((error) => console.warn('Open failed:', error));
    }
  }, [bridge, state, updating, download, key, title]);

  return { state, progress, click, key, updateAvailable, update };
}
