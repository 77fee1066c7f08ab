// Server records as the views can use them: objects only, text fields as texts, numbers as
// numbers, and records without what their view needs dropped. One bad record must neither
// blank a page nor live on in the offline cache.

function isRecord(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function text(value) {
  if (typeof value === 'string') {
    return value;
  }
  return typeof value === 'number' && Number.isFinite(value) ? String(value) : '';
}

// A finite number (also from decimal text), else undefined.
function number(value) {
  if (typeof value === 'number') {
    return Number.isFinite(value) ? value : undefined;
  }
  if (typeof value === 'string' && value.trim() !== '') {
    const parsed = Number(value);
    return Number.isFinite(parsed) ? parsed : undefined;
  }
  return undefined;
}

function newsItem(item) {
  const title = text(item.title);
  const link = text(item.link);
  if (title === '' || link === '') {
    return undefined;
  }
  return {
    ...item,
    id: number(item.id),
    title,
    description: text(item.description),
    image: text(item.image),
    link,
    isNew: item.isNew === true,
  };
}

function onlineCourse(item) {
  const id = number(item.id);
  const title = text(item.title);
  if (id === undefined || title === '') {
    return undefined;
  }
  return {
    ...item,
    id,
    title,
    description: text(item.description),
    image_url: text(item.image_url),
    open_url: text(item.open_url),
  };
}

// Keeps the form of a file record ("download_url" present, else "uploaded_file" present).
function fileRecord(record) {
  if (!isRecord(record)) {
    return undefined;
  }
  if ('download_url' in record) {
    return { ...record, download_url: text(record.download_url), size: number(record.size) };
  }
  if ('uploaded_file' in record) {
    const file = isRecord(record.uploaded_file) ? record.uploaded_file : {};
    return { ...record, uploaded_file: { ...file, url: text(file.url), size: number(file.size) } };
  }
  return record;
}

function sampleProject(item) {
  const title = text(item.title);
  if (title === '') {
    return undefined;
  }
  const files = Array.isArray(item.SampleFile) ? item.SampleFile.map(fileRecord).filter(Boolean) : [];
  return {
    ...item,
    title,
    _id: number(item._id) ?? 0,
    size: number(item.size),
    thumbnail: isRecord(item.thumbnail) ? { ...item.thumbnail, url: text(item.thumbnail.url) } : undefined,
    SampleFile: files,
  };
}

const recordOf = {
  news: newsItem,
  'news/sidebar': newsItem,
  'online-courses': onlineCourse,
  'sample-projects': sampleProject,
};

// The collection a query path asks for: the path without its filter.
export function collectionOfQueryPath(queryPath) {
  const cut = queryPath.indexOf('/%7B');
  return cut < 0 ? queryPath : queryPath.slice(0, cut);
}

export class MalformedAnswerError extends Error {}

// The answer of a known collection, cleaned; throws MalformedAnswerError when it is not a list.
// Answers of other collections pass unchanged.
export function normalizeAnswer(collection, answer) {
  const record = recordOf[collection];
  if (!record) {
    return answer;
  }
  if (!Array.isArray(answer)) {
    throw new MalformedAnswerError(`The content server's answer for "${collection}" is not a list.`);
  }
  const kept = [];
  for (const item of answer) {
    const cleaned = isRecord(item) ? record(item) : undefined;
    if (cleaned) {
      kept.push(cleaned);
    }
  }
  return kept;
}
