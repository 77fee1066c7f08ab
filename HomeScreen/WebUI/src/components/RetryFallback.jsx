import { Button } from './Button.jsx';
import { joinClassNames } from './joinClassNames.js';
import { useAnnounceOnShow } from './LiveRegion.jsx';
import { useLabel } from './useLabel.js';
import { useTranslate } from './useTranslate.js';

// Shown in place of content that could not be loaded: what went wrong, what to do, and a retry.
// The keys name its three texts; `page` sizes it for a whole page rather than a panel.
export function RetryFallback({ id, titleKey, descriptionKey, retryKey, onRetry, page = false }) {
  const t = useTranslate();
  const label = useLabel();
  useAnnounceOnShow([t(titleKey), t(descriptionKey)].filter(Boolean).join('. '));
  return (
    <div
      id={id}
      role="alert"
      className={joinClassNames(['flex flex-col items-center gap-3 text-center', page ? 'py-16' : 'px-6 py-10'])}
    >
      <h2 className={joinClassNames(['font-semibold', page ? 'text-xl' : 'text-lg'])}>{t(titleKey)}</h2>
      <p className="opacity-80">{t(descriptionKey)}</p>
      <Button mode="primary" onClick={onRetry}>
        {label(retryKey)}
      </Button>
    </div>
  );
}
