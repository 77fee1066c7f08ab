import { useRef, useState } from 'react';
import { getSampleFileSize } from '../../content/sampleFile.js';
import { CrossIcon } from '../../components/Icons.jsx';
import { TickIcon, WarningIcon } from '../../components/cards/CardIcons.jsx';
import { CardPicture } from '../../components/cards/CardPicture.jsx';
import { shorten } from '../../components/text/shorten.js';
import { sizeText } from '../../components/text/sizeText.js';
import { useLabel } from '../../components/useLabel.js';
import { useTranslate } from '../../components/useTranslate.js';
import { useSampleDownload } from './useSampleDownload.js';
import { useSamplePicture } from './useSamplePicture.js';

const wideButtonPx = 206;

// Text key of the button by state and hover.
function buttonTextKey(state, hovered) {
  switch (state) {
    case 'downloading':
      return hovered ? 'project_card_cancel_download' : 'project_card_downloading';
    case 'failed':
      return hovered ? 'project_card_try_again' : 'project_card_download_failed';
    case 'success':
      return 'project_card_open';
    default:
      return 'project_card_download';
  }
}

// One character width per character, plus the inner spacing (1rem a side) and the 1 px borders.
function buttonWidth(state, text) {
  return state === 'downloading' || state === 'failed' ? `${wideButtonPx}px` : `calc(${text.length}ch + 2rem + 2px)`;
}

function ButtonIcon({ state, hovered }) {
  if (state === 'downloading') {
    return hovered ? (
      <CrossIcon className="h-4 w-4" />
    ) : (
      <span className="loading loading-spinner loading-xs" aria-hidden="true" />
    );
  }
  if (state === 'failed' && !hovered) {
    return <WarningIcon className="h-4 w-4" />;
  }
  return null;
}

// A sample project as a card: picture, title, size, and the button that downloads, cancels or
// opens it. Its state follows the host's messages under the sample's download key.
export default function SampleProjectCard({ sample }) {
  const t = useTranslate();
  const label = useLabel();
  const pictureRef = useRef(null);
  const picture = useSamplePicture(sample);
  const { state, progress, click, updateAvailable, update } = useSampleDownload(sample, pictureRef);
  const [hovered, setHovered] = useState(false);

  const title = typeof sample.title === 'string' ? sample.title : '';
  const downloaded = (typeof sample.path === 'string' && sample.path.length > 0) || state === 'success';
  const size = sizeText(getSampleFileSize(sample.SampleFile, sample.size));
  const textKey = buttonTextKey(state, hovered);
  const text = t(textKey);

  return (
    <article className="flex w-full flex-col overflow-hidden rounded-box bg-card text-base-content" aria-label={title}>
      <div className="flex h-48 w-full items-center justify-center bg-base-300">
        <CardPicture source={picture} title={title} imageRef={pictureRef} crossOrigin="anonymous" />
      </div>
      <div className="flex flex-1 flex-col gap-2 p-4">
        <h3 className="text-base font-semibold" title={title}>
          {shorten(title, 15)}
        </h3>
        <p className="text-sm opacity-80">
          {size}
          {downloaded && (
            <>
              {' - '}
              {t('project_card_downloaded')} <TickIcon />
            </>
          )}
        </p>
        <div className="mt-auto flex flex-col gap-2 pt-2">
          <button
            type="button"
            className="btn btn-sm btn-primary flex-nowrap"
            style={{ width: buttonWidth(state, text) }}
            aria-label={text ? undefined : label(textKey)}
            onClick={click}
            onMouseEnter={() => setHovered(true)}
            onMouseLeave={() => setHovered(false)}
            onFocus={() => setHovered(true)}
            onBlur={() => setHovered(false)}
          >
            <ButtonIcon state={state} hovered={hovered} />
            {text}
          </button>
          {state === 'success' && updateAvailable && (
            <button
              type="button"
              className="btn btn-xs btn-outline btn-secondary self-start"
              data-update-available=""
              onClick={update}
            >
              {label('project_card_update_available')}
            </button>
          )}
          {state === 'downloading' && (
            <progress
              className="progress progress-secondary w-full"
              max={100}
              value={progress}
              aria-label={`${title} ${progress}%`}
            />
          )}
        </div>
      </div>
    </article>
  );
}
