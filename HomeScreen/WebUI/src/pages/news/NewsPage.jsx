import { useMemo } from 'react';
import { PromiseView } from '../../components/PromiseView.jsx';
import { useCardWidth } from '../../components/cards/CardGrid.jsx';
import { useSidePanel } from '../../components/SidePanelContext.js';
import { useDocumentTitle } from '../../components/useDocumentTitle.js';
import { messageHandler, useMessageListener } from '../../components/useMessageListener.js';
import { titledRecords } from '../../content/titledRecords.js';
import { useContentQuery } from '../../content/useContentQuery.js';
import { NewsCard, newsPagePosition } from './NewsCard.jsx';
import { NewsFallback } from './NewsFallback.jsx';
import { newsKey } from './newsItems.js';

// The News page: every news item of the content server as a card, in server order.
export function NewsPage() {
  useDocumentTitle('News');
  useSidePanel(false);
  const cardWidth = useCardWidth();
  const [news, reload] = useContentQuery('news');
  const handlers = useMemo(() => [messageHandler('reinit', reload)], [reload]);
  useMessageListener('news', handlers);

  return (
    <div id="news-page" className="flex flex-col">
      <PromiseView
        promise={news}
        onLoad={(answer) => (
          <div className="m-12 flex flex-row flex-wrap gap-8">
            {titledRecords(answer).map((item, index) => (
              <div key={newsKey(item, index)} style={{ width: `${cardWidth}px` }} className="flex">
                <NewsCard item={item} position={newsPagePosition} className="w-full" headingLevel={2} />
              </div>
            ))}
          </div>
        )}
        errorElement={<NewsFallback onRetry={reload} />}
      />
    </div>
  );
}
