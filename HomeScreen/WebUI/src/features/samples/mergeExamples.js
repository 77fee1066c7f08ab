import { titledRecords } from '../../content/titledRecords.js';

// When the server last changed a record (Strapi writes "updatedAt", older servers "updated_at"),
// in milliseconds; undefined when it does not say.
export function serverUpdateTime(record) {
  const text = record?.updatedAt ?? record?.updated_at;
  const time = typeof text === 'string' || typeof text === 'number' ? new Date(text).getTime() : NaN;
  return Number.isFinite(time) ? time : undefined;
}

// A downloaded sample whose server record changed after the file was written.
function withUpdate(sample, record) {
  const changed = serverUpdateTime(record);
  if (
    record === undefined ||
    changed === undefined ||
    !Number.isFinite(sample.modified) ||
    changed <= sample.modified
  ) {
    return sample;
  }
  return { ...sample, update: record };
}

// The host's samples in host order, then the server's records whose title no host sample has.
// A sample is identified by its title, so the host's (downloaded) copy wins; it carries the
// server's record as "update" when that is newer than the downloaded file.
export function mergeExamples(hostSamples, serverSamples) {
  const host = titledRecords(hostSamples);
  const titles = new Set(host.map((sample) => sample.title));
  const records = titledRecords(serverSamples);
  const byTitle = new Map();
  for (const record of records) {
    if (!byTitle.has(record.title)) {
      byTitle.set(record.title, record);
    }
  }
  const fromServer = records.filter((record) => !titles.has(record.title));
  return [...host.map((sample) => withUpdate(sample, byTitle.get(sample.title))), ...fromServer];
}
