import { useDocumentTitle } from '../../components/useDocumentTitle.js';
import { useSidePanel } from '../../components/SidePanelContext.js';

// The Recent page's frame; its sections are added here.
export function RecentPage() {
  useDocumentTitle('Recent');
  useSidePanel(true);
  return <div id="recent-page" className="flex flex-col gap-8 py-12" />;
}
