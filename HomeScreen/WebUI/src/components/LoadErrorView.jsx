import { useAnnounceOnShow } from './LiveRegion.jsx';
import { useTranslate } from './useTranslate.js';

export function LoadErrorView() {
  const t = useTranslate();
  useAnnounceOnShow(t('loading_default_error'));
  return (
    <div className="flex w-full justify-center py-8" role="alert">
      {t('loading_default_error')}
    </div>
  );
}
