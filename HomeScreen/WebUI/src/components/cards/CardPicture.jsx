import { useState } from 'react';
import { PictureIcon } from './CardIcons.jsx';

function Placeholder({ title }) {
  return (
    <span className="opacity-40" role="img" aria-label={title}>
      <PictureIcon />
    </span>
  );
}

function Picture({ source, title }) {
  // Offline, or when the server has lost the file, the neutral placeholder stands in for the
  // browser's broken-image icon and its alternative text drawn over the card.
  const [failed, setFailed] = useState(false);
  if (failed) {
    return <Placeholder title={title} />;
  }
  return <img src={source} alt={title} className="h-48 w-full object-cover" onError={() => setFailed(true)} />;
}

// A card's picture, or a placeholder when there is none or it cannot be loaded.
export function CardPicture({ source, title }) {
  // Keyed by the address, so that a new address gets a new try.
  return source ? <Picture key={source} source={source} title={title} /> : <Placeholder title={title} />;
}
