import CardGrid from '../../components/cards/CardGrid.jsx';
import MoreCard from '../../components/cards/MoreCard.jsx';
import SampleProjectCard from '../../features/samples/SampleProjectCard.jsx';
import { useTranslate } from '../../components/useTranslate.js';

// The first three examples in one row with the way to more on the web; a retry when there are none.
export function HomeExamples({ examples, onMore, onReload }) {
  const t = useTranslate();
  if (examples.length === 0) {
    return (
      <div className="flex flex-col items-start gap-4">
        <p>{t('examples_no_projects')}</p>
        <button type="button" className="btn btn-outline btn-primary" onClick={onReload}>
          {t('home_examples_try_again') || 'Try again'}
        </button>
      </div>
    );
  }
  return (
    <CardGrid
      id="example-project-cards"
      columns
      more={
        <MoreCard
          id="home-examples-more"
          label={t('home_examples_more_title')}
          description={t('home_examples_more_description')}
          onClick={onMore}
        />
      }
    >
      {examples.slice(0, 3).map((sample) => (
        <SampleProjectCard key={sample.title ?? sample.path} sample={sample} />
      ))}
    </CardGrid>
  );
}
