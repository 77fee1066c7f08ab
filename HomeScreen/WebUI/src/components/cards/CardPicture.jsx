import { useState } from 'react';
import { PictureIcon } from './CardIcons.jsx';

function Placeholder({ title }) {
  return (
    <span className="opacity-40" role="img" aria-label={title}>
      <PictureIcon />
    </span>
  );
}

function Picture({ source, title, imageRef, crossOrigin }) {
  // Offline, or when the server has lost the file, the neutral placeholder stands in for the
  // browser's broken-image icon and its alternative text drawn over the card.
  const [failed, setFailed] = useState(false);
  if (failed) {
    return <Placeholder title={title} />;
  }
  return (
    <img
      ref={imageRef}
      src={source}
      alt={title}
      crossOrigin={crossOrigin}
      className="h-48 w-full object-cover"
      onError={() => setFailed(true)}
    />
  );
}

// A card's picture, or a placeholder when there is none or it cannot be loaded. `imageRef` and
// `crossOrigin` go to the picture element, for a card that reads the picture's pixels.
export function CardPicture({ source, title, imageRef, crossOrigin }) {
  // Keyed by the address, so that a new address gets a new try.
  return source ? (
    <Picture key={source} source={source} title={title} imageRef={imageRef} crossOrigin={crossOrigin} />
  ) : (
    <Placeholder title={title} />
  );
}
