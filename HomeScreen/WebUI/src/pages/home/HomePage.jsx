import { useDocumentTitle } from '../../components/useDocumentTitle.js';
import { useSidePanel } from '../../components/SidePanelContext.js';

// The Home page's frame; its sections are added here.
export function HomePage() {
  useDocumentTitle('Home');
  useSidePanel(true);
  return <div id="home-page" className="flex flex-col gap-8 py-12" />;
}
