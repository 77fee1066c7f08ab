// Recent-project answers for the end-to-end tests and the benchmark, as the host sends them
// (numbers as decimal text, yes/no as 1/0).
export function makeRecentProjects(count, { planImages = () => [], metadata = () => [] } = {}) {
  const projects = [];
  for (let i = 0; i < count; i += 1) {
    projects.push({
      name: `Project ${String(i).padStart(5, '0')}`,
      path: `/home/user/Projects/p${i}.pln`,
      date: String(1717400000 - i * 3600),
      thumbnail: '',
      size: String(1048576 + i * 1024),
      type: i % 3 === 0 ? 'Archive' : 'Project',
      isRecovery: 0,
      isMissing: 0,
      planImages: planImages(i),
      metadata: metadata(i),
    });
  }
  return projects;
}

export function namedProjects(names, fields = {}) {
  return names.map((name, i) => ({
    name,
    path: `/home/user/Projects/${name}.pln`,
    date: String(1717400000 - i * 3600),
    thumbnail: '',
    size: String(1048576 * (i + 1)),
    type: 'Project',
    isRecovery: 0,
    isMissing: 0,
    planImages: [],
    metadata: [],
    ...(fields[name] || {}),
  }));
}
