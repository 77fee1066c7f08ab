import bytes from 'bytes';

function sizeText(size) {
  return bytes(Number(size) || 0, { decimalPlaces: 2, fixedDecimals: true, unitSeparator: ' ' }) ?? '';
}

// The table's size column: empty for missing projects and recovery copies.
export function projectSize(project) {
  if (project.isMissing || project.isRecovery) {
    return '';
  }
  return sizeText(project.size);
}
