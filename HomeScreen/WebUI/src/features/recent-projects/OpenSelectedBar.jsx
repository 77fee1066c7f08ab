import { useTranslate } from '../../components/useTranslate.js';

// The bar at the bottom of the window that opens every selected project, in selection order.
export function OpenSelectedBar({ projects, onOpen }) {
  const t = useTranslate();
  return (
    <div className="fixed bottom-0 left-0 right-0 z-30 flex justify-center bg-base-100/95 py-4 shadow-[0_-6px_16px_rgba(0,0,0,0.12)]">
      <button id="open-all-selected-button" type="button" className="btn btn-primary" onClick={() => onOpen(projects)}>
        {t('recent_open_all', projects.length) || `Open ${projects.length}`}
      </button>
    </div>
  );
}
