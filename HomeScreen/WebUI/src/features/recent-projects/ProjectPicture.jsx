import { useEffect, useState } from 'react';
import { joinClassNames } from '../../components/joinClassNames.js';

export const pictureCycleMs = 1000;

export function projectImages(project) {
  const plans = Array.isArray(project.planImages)
    ? project.planImages.filter((image) => typeof image === 'string' && image)
    : [];
  if (plans.length > 0) {
    return plans;
  }
  return typeof project.thumbnail === 'string' && project.thumbnail ? [project.thumbnail] : [];
}

// The project's plan images (else its thumbnail), cycling once a second while hovered; leaving
// keeps the image shown. Images load lazily.
export function ProjectPicture({ project, className = '', style, missingText }) {
  const images = projectImages(project);
  const [index, setIndex] = useState(0);
  const [hovered, setHovered] = useState(false);
  const cycling = hovered && images.length > 1;

  useEffect(() => {
    if (!cycling) {
      return undefined;
    }
    const timer = setInterval(() => setIndex((current) => current + 1), pictureCycleMs);
    return () => clearInterval(timer);
  }, [cycling]);

  const source = images.length > 0 ? images[index % images.length] : undefined;
  return (
    <div
      className={joinClassNames(['recent-picture relative overflow-hidden rounded-box', className])}
      style={style}
      onPointerEnter={() => setHovered(true)}
      onPointerLeave={() => setHovered(false)}
    >
      {/* Decorative: the card's name tells the project. Hidden from the tree, since an engine may
      expose a plan drawing's own texts (room labels) despite the empty alternative. */}
      {source && (
        <img
          src={source}
          alt=""
          aria-hidden="true"
          loading="lazy"
          decoding="async"
          draggable={false}
          className="h-full w-full object-cover"
        />
      )}
      {project.isMissing && <span className="badge badge-neutral absolute left-2 top-2">{missingText}</span>}
    </div>
  );
}
