import { useHostBridge } from '../../bridge/useHostBridge.js';
import { ContentCard } from '../../components/cards/ContentCard.jsx';
import { useTranslate } from '../../components/useTranslate.js';

// Position of the card for the usage log: 1 in the side panel, 0 on the News page.
export const sidePanelPosition = 1;
export const newsPagePosition = 0;

// One news item: marked with a badge when it is new; its button opens the item in the browser.
// `headingLevel`: 2 where the cards come right under the page's heading, 3 under a section's.
export function NewsCard({ item, position, className = '', headingLevel = 3 }) {
  const t = useTranslate();
  const bridge = useHostBridge();
  const title = typeof item.title === 'string' ? item.title : '';
  const open = () => {
    bridge.openNews(item.id, title, position, item.link).catch((error) => console.warn('Open news failed:', error));
  };
  return (
    <ContentCard
      title={title}
      picture={item.image}
      description={item.description}
      badge={item.isNew === true ? t('news_card_new') : undefined}
      buttonKey="news_card_more"
      onOpen={open}
      className={className}
      headingLevel={headingLevel}
    />
  );
}
