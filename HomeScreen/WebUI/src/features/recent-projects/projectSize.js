import { sizeText } from '../../components/text/sizeText.js';

// The table's size column: empty for missing projects and recovery copies.
export function projectSize(project) {
  if (project.isMissing || project.isRecovery) {
    return '';
  }
  return sizeText(project.size);
}
