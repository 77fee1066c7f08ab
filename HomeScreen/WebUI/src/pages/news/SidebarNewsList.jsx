import { useHostBridge } from '../../bridge/useHostBridge.js';
import { Button } from '../../components/Button.jsx';
import { PromiseView } from '../../components/PromiseView.jsx';
import { useLabel } from '../../components/useLabel.js';
import { titledRecords } from '../../content/titledRecords.js';
import { useContentQuery } from '../../content/useContentQuery.js';
import { NewsCard, sidePanelPosition } from './NewsCard.jsx';
import { NewsFallback } from './NewsFallback.jsx';
import { newsKey } from './newsItems.js';

// The side panel's news, one card below the other, and the way to the News page.
export function SidebarNewsList() {
  const label = useLabel();
  const bridge = useHostBridge();
  const [news, reload] = useContentQuery('news/sidebar');
  const viewAll = () => {
    bridge.navigate('news').catch((error) => console.warn('Navigation failed:', error));
  };
  return (
    <div id="sidebar-news" className="flex flex-col gap-4 px-6 pb-6">
      <PromiseView
        promise={news}
        onLoad={(answer) => (
          <>
            <ul className="flex flex-col gap-4">
              {titledRecords(answer).map((item, index) => (
                <li key={newsKey(item, index)}>
                  <NewsCard item={item} position={sidePanelPosition} />
                </li>
              ))}
            </ul>
            <div className="flex justify-center">
              <Button mode="primary" outline onClick={viewAll}>
                {label('sidebar_view_all')}
              </Button>
            </div>
          </>
        )}
        errorElement={<NewsFallback onRetry={reload} />}
      />
    </div>
  );
}
