import { useTranslate } from './useTranslate.js';

export function LoadErrorView() {
  const t = useTranslate();
  return (
    <div className="flex w-full justify-center py-8" role="alert">
      {t('loading_default_error')}
    </div>
  );
}
