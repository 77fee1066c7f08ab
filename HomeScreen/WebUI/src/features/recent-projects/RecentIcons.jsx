// Inline icons of the Home and Recent pages.

const stroke = {
  fill: 'none',
  stroke: 'currentColor',
  strokeWidth: 1.8,
  strokeLinecap: 'round',
  strokeLinejoin: 'round',
};

export function MagnifierIcon({ className = 'h-5 w-5' }) {
  return (
    <svg className={className} viewBox="0 0 24 24" {...stroke} aria-hidden="true">
      <circle cx="11" cy="11" r="6.5" />
      <path d="M16 16l4.5 4.5" />
    </svg>
  );
}

export function GridIcon({ className = 'h-5 w-5' }) {
  return (
    <svg className={className} viewBox="0 0 24 24" {...stroke} aria-hidden="true">
      <rect x="4" y="4" width="6.5" height="6.5" rx="1" />
      <rect x="13.5" y="4" width="6.5" height="6.5" rx="1" />
      <rect x="4" y="13.5" width="6.5" height="6.5" rx="1" />
      <rect x="13.5" y="13.5" width="6.5" height="6.5" rx="1" />
    </svg>
  );
}

export function ListIcon({ className = 'h-5 w-5' }) {
  return (
    <svg className={className} viewBox="0 0 24 24" {...stroke} aria-hidden="true">
      <path d="M8.5 6h11.5M8.5 12h11.5M8.5 18h11.5" />
      <path d="M4 6h.5M4 12h.5M4 18h.5" />
    </svg>
  );
}

export function GearIcon({ className = 'h-5 w-5' }) {
  return (
    <svg className={className} viewBox="0 0 24 24" {...stroke} aria-hidden="true">
      <circle cx="12" cy="12" r="3" />
      <path d="M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3M5.3 5.3l2.1 2.1M16.6 16.6l2.1 2.1M5.3 18.7l2.1-2.1M16.6 7.4l2.1-2.1" />
    </svg>
  );
}

// Points down for "desc" and up for "asc".
export function DirectionIcon({ up, className = 'h-5 w-5' }) {
  return (
    <svg className={className} viewBox="0 0 24 24" {...stroke} aria-hidden="true">
      {up ? <path d="M12 19V5M6 11l6-6 6 6" /> : <path d="M12 5v14M6 13l6 6 6-6" />}
    </svg>
  );
}

export function TickIcon({ className = 'h-4 w-4' }) {
  return (
    <svg className={className} viewBox="0 0 24 24" {...stroke} strokeWidth="2.4" aria-hidden="true">
      <path d="M5 12.5l4.5 4.5L19 7.5" />
    </svg>
  );
}

export function ChevronIcon({ className = 'h-4 w-4' }) {
  return (
    <svg className={className} viewBox="0 0 24 24" {...stroke} aria-hidden="true">
      <path d="M6 9l6 6 6-6" />
    </svg>
  );
}

export function PlusIcon({ className = 'h-[60px] w-[60px]' }) {
  return (
    <svg className={className} viewBox="0 0 60 60" {...stroke} strokeWidth="2" aria-hidden="true">
      <rect x="10" y="6" width="34" height="44" rx="3" />
      <path d="M46 38v16M38 46h16" />
    </svg>
  );
}

export function FolderIcon({ className = 'h-[60px] w-[60px]' }) {
  return (
    <svg className={className} viewBox="0 0 60 60" {...stroke} strokeWidth="2" aria-hidden="true">
      <path d="M6 16a3 3 0 0 1 3-3h13l5 5h24a3 3 0 0 1 3 3v25a3 3 0 0 1-3 3H9a3 3 0 0 1-3-3z" />
    </svg>
  );
}

export function SharedIcon({ className = 'h-[60px] w-[60px]' }) {
  return (
    <svg className={className} viewBox="0 0 60 60" {...stroke} strokeWidth="2" aria-hidden="true">
      <circle cx="20" cy="22" r="7" />
      <circle cx="40" cy="22" r="7" />
      <path d="M8 46c1.5-8 6.5-12 12-12s10.5 4 12 12M28 46c1.5-8 6.5-12 12-12s10.5 4 12 12" />
    </svg>
  );
}
