import { useDocumentTitle } from '../../components/useDocumentTitle.js';
import { useSidePanel } from '../../components/SidePanelContext.js';

// The Learn page's frame; its sections are added here.
export function LearnPage() {
  useDocumentTitle('Learn');
  useSidePanel(true);
  return <div id="learn-page" className="flex flex-col gap-8 py-12" />;
}
