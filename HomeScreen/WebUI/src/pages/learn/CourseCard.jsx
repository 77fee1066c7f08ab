import { useHostBridge } from '../../bridge/useHostBridge.js';
import { CardPicture } from '../../components/cards/CardPicture.jsx';
import { Button } from '../../components/Button.jsx';
import { OpenInNewIcon } from '../../components/cards/CardIcons.jsx';
import { shorten } from '../../components/text/shorten.js';
import { useLabel } from '../../components/useLabel.js';
import { useTranslate } from '../../components/useTranslate.js';

// One online course; its button opens the course in the browser.
export function CourseCard({ course }) {
  const t = useTranslate();
  const label = useLabel();
  const bridge = useHostBridge();
  const title = typeof course.title === 'string' ? course.title : '';
  const open = () => {
    bridge
      .openOnlineCourse(course.id, title, course.open_url)
      .catch((error) => console.warn('Open course failed:', error));
  };
  return (
    <article
      aria-label={title}
      className="flex h-full w-full flex-col overflow-hidden rounded-box bg-card text-base-content"
    >
      <div className="flex h-48 w-full items-center justify-center bg-base-300">
        <CardPicture source={course.image_url} title={title} />
      </div>
      <div className="flex flex-1 flex-col gap-2 p-4">
        <h3 className="text-base font-semibold">{title}</h3>
        <p className="text-sm opacity-80">{shorten(course.description, 150)}</p>
        <div className="mt-auto pt-2">
          <Button
            mode="primary"
            className="btn-sm"
            icon={<OpenInNewIcon />}
            iconPosition="right"
            onClick={open}
            aria-label={t('learn_course_card_more') ? undefined : label('learn_course_card_more')}
          >
            {t('learn_course_card_more')}
          </Button>
        </div>
      </div>
    </article>
  );
}
