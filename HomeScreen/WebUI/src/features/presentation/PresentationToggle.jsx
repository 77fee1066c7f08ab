import { useLabel } from '../../components/useLabel.js';
import { joinClassNames } from '../../components/joinClassNames.js';
import { usePresentationMode } from './presentationContext.js';

function PresentationIcon({ on }) {
  return (
    <svg
      className="h-4 w-4"
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      strokeWidth="1.8"
      strokeLinecap="round"
      strokeLinejoin="round"
      aria-hidden="true"
    >
      <rect x="3" y="4" width="18" height="12" rx="1.5" />
      <path d="M12 16v4M8 20h8" />
      {on && <path d="M7 8l10 4M17 8L7 12" />}
    </svg>
  );
}

// The header's switch for presentation mode; pressed while the mode is on.
export function PresentationToggle({ className = '' }) {
  const label = useLabel();
  const { on: hiding, chosen, toggle } = usePresentationMode();
  const on = chosen ?? hiding;
  return (
    <button
      id="presentation-mode-toggle"
      type="button"
      className={joinClassNames([
        'btn btn-circle h-8 min-h-8 w-8',
        on ? 'btn-primary' : 'btn-ghost bg-base-200',
        className,
      ])}
      aria-pressed={on}
      aria-label={label('presentation_mode')}
      title={label('presentation_mode_description')}
      onClick={toggle}
    >
      <PresentationIcon on={on} />
    </button>
  );
}
