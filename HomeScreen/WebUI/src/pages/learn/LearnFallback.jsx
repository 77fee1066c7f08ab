import { RetryFallback } from '../../components/RetryFallback.jsx';

// Shown instead of the page when neither courses nor examples could be loaded.
export function LearnFallback({ onRetry }) {
  return (
    <RetryFallback
      id="fallback-learn"
      titleKey="learn_fallback_title"
      descriptionKey="learn_fallback_description"
      retryKey="try_again"
      onRetry={onRetry}
      page
    />
  );
}
