import { RetryFallback } from '../../components/RetryFallback.jsx';

// The news error view with its retry.
export function NewsFallback({ onRetry }) {
  return (
    <RetryFallback
      id="fallback-news"
      titleKey="news_fallback_title"
      descriptionKey="news_fallback_description"
      retryKey="news_fallback_try_again"
      onRetry={onRetry}
    />
  );
}
