export const titleLength = 50;

export function cardTitle(name) {
  const text = String(name ?? '');
  return text.length > titleLength ? `${text.slice(0, titleLength)}...` : text;
}

export function localDate(milliseconds) {
  const date = new Date(milliseconds);
  return Number.isNaN(date.getTime()) ? '' : date.toLocaleDateString();
}

export function localDateTime(milliseconds) {
  const date = new Date(milliseconds);
  return Number.isNaN(date.getTime()) ? '' : date.toLocaleString();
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

// The look of a project's title and date: red for a recovery copy, grey when missing.
export function projectTone(project) {
  if (project.isMissing) {
    return 'recent-missing';
  }
  return project.isRecovery ? 'recent-recovery' : '';
}
