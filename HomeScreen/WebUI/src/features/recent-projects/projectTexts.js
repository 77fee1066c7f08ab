export const titleLength = 50;

export function cardTitle(name) {
  const text = String(name ?? '');
  return text.length > titleLength ? `${text.slice(0, titleLength)}...` : text;
}

// One formatter each: toLocaleDateString makes a new one per call, which long lists feel.
let dateFormat;
let dateTimeFormat;

function format(milliseconds, formatter) {
  const date = new Date(milliseconds);
  return Number.isNaN(date.getTime()) ? '' : formatter.format(date);
}

export function localDate(milliseconds) {
  dateFormat ??= new Intl.DateTimeFormat(undefined, { year: 'numeric', month: 'numeric', day: 'numeric' });
  return format(milliseconds, dateFormat);
}

export function localDateTime(milliseconds) {
  dateTimeFormat ??= new Intl.DateTimeFormat(undefined, {
    year: 'numeric',
    month: 'numeric',
    day: 'numeric',
    hour: 'numeric',
    minute: 'numeric',
    second: 'numeric',
  });
  return format(milliseconds, dateTimeFormat);
}

// Metadata lines "name value" of every pair whose value is not empty.
export function metadataLines(project) {
  const lines = [];
  for (const entry of Array.isArray(project.metadata) ? project.metadata : []) {
    if (entry !== null && typeof entry === 'object') {
      for (const [name, value] of Object.entries(entry)) {
        if (value !== null && value !== undefined && String(value) !== '') {
          lines.push(`${name} ${value}`);
        }
      }
    }
  }
  return lines;
}

// A card's or row's accessible name: what is shown of the project (`view`: a placeholder name in
// presentation mode), then its type, date and the marks that apply, in the words of `marks`
// ({ missing, recovery, unreachable, pinned }). The buttons inside are named on their own.
export function projectLabel(view, project, { unreachable = false, pinned = false } = {}, marks = {}) {
  const same = (a, b) =>
    typeof a === 'string' && typeof b === 'string' && a.trim().toLowerCase() === b.trim().toLowerCase();
  const parts = [String(view.name ?? ''), project.type, localDate(project.date)];
  if (project.isMissing) {
    parts.push(marks.missing);
  }
  // A recovery copy's type is often "Recovery copy" itself: the mark is then not said again.
  if (project.isRecovery && !same(marks.recovery, project.type)) {
    parts.push(marks.recovery);
  }
  if (unreachable) {
    parts.push(marks.unreachable);
  }
  if (pinned) {
    parts.push(marks.pinned);
  }
  return parts.filter((part) => typeof part === 'string' && part.trim() !== '').join(', ');
}

// The look of a project's title and date: red for a recovery copy, grey when missing.
export function projectTone(project) {
  if (project.isMissing) {
    return 'recent-missing';
  }
  return project.isRecovery ? 'recent-recovery' : '';
}
