import { Button } from '../Button.jsx';
import { joinClassNames } from '../joinClassNames.js';
import { shorten } from '../text/shorten.js';
import { useLabel } from '../useLabel.js';
import { useTranslate } from '../useTranslate.js';
import { OpenInNewIcon } from './CardIcons.jsx';
import { CardPicture } from './CardPicture.jsx';

// An item of the content server as a card: its picture, title, a shortened description and the
// button (text key `buttonKey`) that opens it in the browser. A card with a `badge` (a text shown
// over the picture) is tinted as well, so that it stands out among the others.
export function ContentCard({
  title,
  picture,
  description,
  badge,
  buttonKey,
  onOpen,
  className = '',
  headingLevel = 3,
}) {
  const Heading = headingLevel === 2 ? 'h2' : 'h3';
  const t = useTranslate();
  const label = useLabel();
  const marked = badge !== undefined;
  return (
    <article
      aria-label={title}
      className={joinClassNames([
        'flex flex-col overflow-hidden rounded-box text-base-content',
        marked ? 'bg-secondary/10' : 'bg-card',
        className,
      ])}
    >
      <div className="relative flex h-48 w-full items-center justify-center bg-base-300">
        <CardPicture source={picture} title={title} />
        {marked && (
          <span className="badge badge-secondary absolute left-3 top-3 border-0 font-semibold text-black">{badge}</span>
        )}
      </div>
      <div className="flex flex-1 flex-col gap-2 p-4">
        <Heading className="text-base font-semibold">{title}</Heading>
        <p className="text-sm opacity-80">{shorten(description, 150)}</p>
        <div className="mt-auto pt-2">
          <Button
            mode="primary"
            className="btn-sm"
            icon={<OpenInNewIcon />}
            iconPosition="right"
            onClick={onOpen}
            aria-label={t(buttonKey) ? undefined : label(buttonKey)}
          >
            {t(buttonKey)}
          </Button>
        </div>
      </div>
    </article>
  );
}
