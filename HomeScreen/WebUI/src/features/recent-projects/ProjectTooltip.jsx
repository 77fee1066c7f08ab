import { usePresentedProject } from '../presentation/usePresentedProject.js';
import { useTranslate } from '../../components/useTranslate.js';
import { localDateTime, metadataLines } from './projectTexts.js';
import { tooltipWidth } from './useProjectTooltip.js';

// The lines about a project shown below its card or row.
export function ProjectTooltip({ id, shown }) {
  const t = useTranslate();
  const present = usePresentedProject();
  if (!shown) {
    return null;
  }
  const { position } = shown;
  // Placeholders in presentation mode: no name, path or metadata of the project.
  const project = present(shown.project);
  return (
    <div
      id={id}
      role="tooltip"
      className="recent-tooltip pointer-events-none absolute z-30 rounded-box p-3 text-sm shadow-lg"
      style={{ left: position.left, top: position.top, width: tooltipWidth }}
    >
      <span
        className="recent-tooltip-arrow absolute -top-1.5 h-3 w-3 -translate-x-1/2 rotate-45"
        style={{ left: position.arrow }}
      />
      <p className="font-bold [overflow-wrap:anywhere]">{project.name}</p>
      {project.path && <p className="[overflow-wrap:anywhere]">{project.path}</p>}
      {project.isRecovery && <p className="recent-tooltip-alert">{t('recovery_file')}</p>}
      {project.isMissing && <p className="recent-tooltip-alert">{t('recent_is_missing_not_available')}</p>}
      <p>{localDateTime(project.date)}</p>
      {metadataLines(project).map((line, index) => (
        // Lines may repeat; their place is their identity.
        <p key={index} className="[overflow-wrap:anywhere]">
          {line}
        </p>
      ))}
    </div>
  );
}
