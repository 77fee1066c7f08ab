import { useHostBridge } from '../../bridge/useHostBridge.js';
import { ContentCard } from '../../components/cards/ContentCard.jsx';

// One online course; its button opens the course in the browser.
export function CourseCard({ course }) {
  const bridge = useHostBridge();
  const title = typeof course.title === 'string' ? course.title : '';
  const open = () => {
    bridge
      .openOnlineCourse(course.id, title, course.open_url)
      .catch((error) => console.warn('Open course failed:', error));
  };
  return (
    <ContentCard
      title={title}
      picture={course.image_url}
      description={course.description}
      buttonKey="learn_course_card_more"
      onOpen={open}
      className="h-full w-full"
    />
  );
}
