import { Button } from '../../components/Button.jsx';
import { useLabel } from '../../components/useLabel.js';
import { useTranslate } from '../../components/useTranslate.js';

// The news error view with its retry.
export function NewsFallback({ onRetry }) {
  const t = useTranslate();
  const label = useLabel();
  return (
    <div id="fallback-news" role="alert" className="flex flex-col items-center gap-3 px-6 py-10 text-center">
      <h2 className="text-lg font-semibold">{t('news_fallback_title')}</h2>
      <p className="opacity-80">{t('news_fallback_description')}</p>
      <Button mode="primary" onClick={onRetry}>
        {label('news_fallback_try_again')}
      </Button>
    </div>
  );
}
