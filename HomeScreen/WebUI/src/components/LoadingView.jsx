import { useTranslate } from './useTranslate.js';

export function LoadingView({ type }) {
  const t = useTranslate();
  return (
    <div className="flex w-full flex-col items-center justify-center gap-4 py-8" role="status">
      {type === 'spinner' && <span className="loading loading-spinner loading-lg text-secondary" />}
      <span className="flex items-end gap-1 font-bold">
        {t('loading_default_loading')}
        <span className="loading loading-dots loading-xs" />
      </span>
      {type === 'progress' && <progress className="progress progress-secondary w-56" />}
    </div>
  );
}
