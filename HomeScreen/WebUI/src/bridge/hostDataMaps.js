// Conversions of the host's list items: the host sends numbers as decimal text and yes/no as 1/0.

export function recentProjectsMap(project) {
  project.date = Number(project.date) * 1000;
  project.size = Number(project.size);
  project.isRecovery = Number(project.isRecovery) !== 0;
  project.isMissing = Number(project.isMissing) === 1;
  return project;
}

export function exampleProjectsMap(example) {
  example.size = Number(example.size);
  // Beyond the four fields: when the downloaded file was written (seconds, like recent dates).
  if (example.modified !== undefined) {
    const seconds = Number(example.modified);
    example.modified = example.modified !== '' && Number.isFinite(seconds) ? seconds * 1000 : undefined;
  }
  return example;
}
