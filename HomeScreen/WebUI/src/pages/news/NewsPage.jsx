import { useDocumentTitle } from '../../components/useDocumentTitle.js';
import { useSidePanel } from '../../components/SidePanelContext.js';

// The News page's frame; its sections are added here.
export function NewsPage() {
  useDocumentTitle('News');
  useSidePanel(false);
  return <div id="news-page" className="flex flex-col gap-8 py-12" />;
}
