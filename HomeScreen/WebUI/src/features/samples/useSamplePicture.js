import { useEffect, useState } from 'react';
import { useHostBridge } from '../../bridge/useHostBridge.js';
import { joinServerUrl } from '../../content/serverAddress.js';

function thumbnailUrl(sample) {
  const url = sample?.thumbnail?.url;
  return typeof url === 'string' && url.length > 0 ? url : undefined;
}

// The address of a sample's picture: the server's thumbnail (put behind the server's address when
// it is relative), else the host's image, else undefined.
export function useSamplePicture(sample) {
  const thumbnail = thumbnailUrl(sample);
  const image = typeof sample?.image === 'string' && sample.image.length > 0 ? sample.image : undefined;
  const relative = thumbnail !== undefined && thumbnail.startsWith('/');
  const bridge = useHostBridge();
  const [joined, setJoined] = useState({ thumbnail: undefined, url: undefined });

  useEffect(() => {
    if (!relative) {
      return undefined;
    }
    let current = true;
    bridge.getStrapiUri().then(
      (server) => current && server && setJoined({ thumbnail, url: joinServerUrl(server, thumbnail) }),
      () => {},
    );
    return () => {
      current = false;
    };
  }, [bridge, relative, thumbnail]);

  if (thumbnail === undefined) {
    return image;
  }
  if (!relative) {
    return thumbnail;
  }
  return joined.thumbnail === thumbnail ? joined.url : undefined;
}
