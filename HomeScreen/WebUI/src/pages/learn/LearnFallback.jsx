import { Button } from '../../components/Button.jsx';
import { useLabel } from '../../components/useLabel.js';
import { useTranslate } from '../../components/useTranslate.js';

// Shown instead of the page when neither courses nor examples could be loaded.
export function LearnFallback({ onRetry }) {
  const t = useTranslate();
  const label = useLabel();
  return (
    <div id="fallback-learn" role="alert" className="flex flex-col items-center gap-3 py-16 text-center">
      <h2 className="text-xl font-semibold">{t('learn_fallback_title')}</h2>
      <p className="opacity-80">{t('learn_fallback_description')}</p>
      <Button mode="primary" onClick={onRetry}>
        {label('try_again')}
      </Button>
    </div>
  );
}
