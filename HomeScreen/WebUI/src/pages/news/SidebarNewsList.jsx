import { PromiseView } from '../../components/PromiseView.jsx';
import { useContentQuery } from '../../content/useContentQuery.js';

// The side panel's news: for now the titles of the "news/sidebar" collection.
export function SidebarNewsList() {
  const [news] = useContentQuery('news/sidebar');
  return (
    <div id="sidebar-news" className="flex flex-col gap-4 px-6 pb-6">
      <PromiseView
        promise={news}
        onLoad={(items) => (
          <ul className="flex flex-col gap-3">
            {(Array.isArray(items) ? items : []).map((item) => (
              <li key={item.link ?? item.id} className="rounded-box bg-card p-4 font-semibold">{item.title}</li>
            ))}
          </ul>
        )}
      />
    </div>
  );
}
