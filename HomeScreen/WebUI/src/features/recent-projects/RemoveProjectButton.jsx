import { CrossIcon } from '../../components/Icons.jsx';
import { joinClassNames } from '../../components/joinClassNames.js';

const stop = (event) => event.stopPropagation();

// The cross that removes one project (shown as `name`) from the list, on a card or a row. Its
// clicks stay its own: they neither select nor open the project.
export function RemoveProjectButton({ project, name, remove, className }) {
  return (
    <button
      type="button"
      className={joinClassNames(['recent-remove', className])}
      aria-label={`Remove ${name}`}
      tabIndex={-1}
      onClick={(event) => {
        stop(event);
        remove([project]);
      }}
      onDoubleClick={stop}
    >
      <CrossIcon className="h-3 w-3" />
    </button>
  );
}
