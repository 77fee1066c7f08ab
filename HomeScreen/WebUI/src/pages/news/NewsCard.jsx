import { useHostBridge } from '../../bridge/useHostBridge.js';
import { CardPicture } from '../../components/cards/CardPicture.jsx';
import { Button } from '../../components/Button.jsx';
import { OpenInNewIcon } from '../../components/cards/CardIcons.jsx';
import { joinClassNames } from '../../components/joinClassNames.js';
import { shorten } from '../../components/text/shorten.js';
import { useLabel } from '../../components/useLabel.js';
import { useTranslate } from '../../components/useTranslate.js';

// Position of the card for the usage log: 1 in the side panel, 0 on the News page.
export const sidePanelPosition = 1;
export const newsPagePosition = 0;

// One news item: tinted with a badge when it is new; its button opens the item in the browser.
export function NewsCard({ item, position, className = '' }) {
  const t = useTranslate();
  const label = useLabel();
  const bridge = useHostBridge();
  const title = typeof item.title === 'string' ? item.title : '';
  const open = () => {
    bridge.openNews(item.id, title, position, item.link).catch((error) => console.warn('Open news failed:', error));
  };
  return (
    <article
      aria-label={title}
      className={joinClassNames([
        'flex flex-col overflow-hidden rounded-box text-base-content',
        item.isNew === true ? 'bg-secondary/10' : 'bg-card',
        className,
      ])}
    >
      <div className="relative flex h-48 w-full items-center justify-center bg-base-300">
        <CardPicture source={item.image} title={title} />
        {item.isNew === true && (
          <span className="badge badge-secondary absolute left-3 top-3 border-0 font-semibold text-black">
            {t('news_card_new')}
          </span>
        )}
      </div>
      <div className="flex flex-1 flex-col gap-2 p-4">
        <h3 className="text-base font-semibold">{title}</h3>
        <p className="text-sm opacity-80">{shorten(item.description, 150)}</p>
        <div className="mt-auto pt-2">
          <Button
            mode="primary"
            className="btn-sm"
            icon={<OpenInNewIcon />}
            iconPosition="right"
            onClick={open}
            aria-label={t('news_card_more') ? undefined : label('news_card_more')}
          >
            {t('news_card_more')}
          </Button>
        </div>
      </div>
    </article>
  );
}
