import { useMemo, useState } from 'react';
import { useHostBridge } from '../../bridge/useHostBridge.js';
import { Button } from '../../components/Button.jsx';
import CardGrid from '../../components/cards/CardGrid.jsx';
import MoreCard from '../../components/cards/MoreCard.jsx';
import { LoadingView } from '../../components/LoadingView.jsx';
import { PromiseView } from '../../components/PromiseView.jsx';
import SampleProjectCard from '../../features/samples/SampleProjectCard.jsx';
import { useExampleList } from '../../features/samples/useExampleList.js';
import { useSidePanel } from '../../components/SidePanelContext.js';
import { SimpleAccordion } from '../../components/SimpleAccordion.jsx';
import { useDocumentTitle } from '../../components/useDocumentTitle.js';
import { messageHandler, useMessageListener } from '../../components/useMessageListener.js';
import { usePromise } from '../../components/usePromise.js';
import { useLabel } from '../../components/useLabel.js';
import { useTranslate } from '../../components/useTranslate.js';
import { titledRecords } from '../../content/titledRecords.js';
import { useContentQuery } from '../../content/useContentQuery.js';
import { CourseCard } from './CourseCard.jsx';
import { LearnFallback } from './LearnFallback.jsx';
import { isPersonalised, topics } from './learnProfile.js';
import { ProfileToggles } from './ProfileToggles.jsx';

function logFailure(what) {
  return (error) => console.warn(`${what} failed:`, error);
}

function CoursesFailed({ onRetry }) {
  const t = useTranslate();
  const label = useLabel();
  return (
    <div className="flex flex-col items-start gap-3 py-4">
      <p>{t('online_courses_no_projects')}</p>
      <Button mode="primary" onClick={onRetry}>
        {label('try_again')}
      </Button>
    </div>
  );
}

function Courses({ answer }) {
  const t = useTranslate();
  const label = useLabel();
  const bridge = useHostBridge();
  const courses = titledRecords(answer);
  return (
    <>
      {courses.length === 0 && <p className="pb-4">{t('online_courses_no_projects')}</p>}
      <CardGrid
        id="learn-online-cards"
        columns
        more={
          <MoreCard
            label={label('learn_courses_more_title')}
            description={t('learn_courses_more_description')}
            onClick={() => bridge.discoverMoreOnlineCourses().catch(logFailure('More courses'))}
          />
        }
      >
        {courses.map((course, index) => (
          <CourseCard key={course.id ?? `course-${index}`} course={course} />
        ))}
      </CardGrid>
    </>
  );
}

function Examples({ examples, onReload }) {
  const t = useTranslate();
  const label = useLabel();
  const bridge = useHostBridge();
  if (examples.length === 0) {
    return (
      <div className="flex flex-col items-start gap-3 py-4">
        <p>{t('examples_no_projects')}</p>
        <Button mode="primary" onClick={onReload}>
          {label('try_again')}
        </Button>
      </div>
    );
  }
  return (
    <CardGrid
      id="example-project-cards"
      more={
        <MoreCard
          label={label('learn_examples_more_title')}
          description={t('learn_examples_more_description')}
          onClick={() => bridge.discoverMoreSampleProjects().catch(logFailure('More examples'))}
        />
      }
    >
      {examples.map((example) => (
        <SampleProjectCard key={example.title} sample={example} />
      ))}
    </CardGrid>
  );
}

// The page once the host's language is known (it decides whether courses are personalised).
function LearnContent({ personalised }) {
  const t = useTranslate();
  const [skill, setSkill] = useState('beginner');
  const [topic, setTopic] = useState(topics[0].value);
  const [coursesFailed, setCoursesFailed] = useState(false);
  const { examples, reload: reloadExamples } = useExampleList();
  const filter = personalised ? { skill, topics: topic } : undefined;
  const [courses, reloadCourses] = useContentQuery('online-courses', { filter });
  const coursesState = usePromise(courses);

  // The mark hides the toggles from the first failure until the user or the host starts afresh.
  if (coursesState.status === 'rejected' && !coursesFailed) {
    setCoursesFailed(true);
  }

  const startAfresh = useMemo(
    () => () => {
      reloadExamples();
      reloadCourses();
      setCoursesFailed(false);
    },
    [reloadExamples, reloadCourses],
  );
  const handlers = useMemo(() => [messageHandler('reinit', startAfresh)], [startAfresh]);
  useMessageListener('learn', handlers);

  if (coursesState.status === 'rejected' && examples.length === 0) {
    return <LearnFallback onRetry={startAfresh} />;
  }
  return (
    <>
      <SimpleAccordion title={t('learn_courses_title')} uniqueId="learn-courses-accordion" isBorderless isTitleUpper>
        {personalised && !coursesFailed && (
          <ProfileToggles skill={skill} topic={topic} onSkill={setSkill} onTopic={setTopic} />
        )}
        <PromiseView
          promise={courses}
          onLoad={(answer) => <Courses answer={answer} />}
          errorElement={<CoursesFailed onRetry={reloadCourses} />}
        />
      </SimpleAccordion>
      <SimpleAccordion
        title={t('learn_examples_title')}
        uniqueId="learn-examples-accordion"
        accordionKey="sampleAccordion"
        isBorderless
        isTitleUpper
      >
        <Examples examples={examples} onReload={reloadExamples} />
      </SimpleAccordion>
    </>
  );
}

// The Learn page: online courses (personalised by skill and topic where the language allows it)
// and the example projects.
export function LearnPage() {
  useDocumentTitle('Learn');
  useSidePanel(true);
  const bridge = useHostBridge();
  const versionPromise = useMemo(() => bridge.getPlanoraVersionInfo(), [bridge]);
  const version = usePromise(versionPromise);
  return (
    <div id="learn-page" className="flex flex-col gap-8 py-12">
      {version.status === 'pending' ? (
        <LoadingView />
      ) : (
        <LearnContent personalised={version.status === 'fulfilled' && isPersonalised(version.value)} />
      )}
    </div>
  );
}
