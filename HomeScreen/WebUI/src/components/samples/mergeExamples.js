function hasTitle(record) {
  return record !== null && typeof record === 'object' && typeof record.title === 'string';
}

// The host's samples in host order, then the server's records whose title no host sample has.
// A sample is identified by its title, so the host's (downloaded) copy wins.
export function mergeExamples(hostSamples, serverSamples) {
  const host = Array.isArray(hostSamples) ? hostSamples.filter(hasTitle) : [];
  const titles = new Set(host.map((sample) => sample.title));
  const fromServer = Array.isArray(serverSamples)
    ? serverSamples.filter((record) => hasTitle(record) && !titles.has(record.title))
    : [];
  return [...host, ...fromServer];
}
