import { ArrowRightIcon } from './CardIcons.jsx';

// The big "more" button at the end of a card grid. Further props (a roving tab index) go to the
// button.
export default function MoreCard({ label, description, onClick, id, ...rest }) {
  return (
    <button
      type="button"
      id={id}
      {...rest}
      aria-label={label ? undefined : 'More'}
      onClick={onClick}
      className="flex min-h-[18rem] w-full flex-col items-center justify-center gap-3 rounded-box border border-dashed border-primary/40 bg-base-100 p-6 text-center text-base-content transition-colors hover:border-primary hover:bg-primary/5 focus-visible:outline focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-primary"
    >
      <span className="flex h-14 w-14 items-center justify-center rounded-full bg-primary text-primary-content">
        <ArrowRightIcon className="h-7 w-7" />
      </span>
      <span className="text-base font-semibold">{label}</span>
      {description && <span className="text-sm opacity-80">{description}</span>}
    </button>
  );
}
