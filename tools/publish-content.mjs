#!/usr/bin/env node
// Publishes the home screen's content as a static tree that any web server or CDN can serve:
// the answer of every query path the pages can send, for every version, product type and
// language of the configuration, with the uploads (pictures) and a manifest.
//
//   node tools/publish-content.mjs --out <folder> [--source Host/Content] [--config <file>]
//        [--server-address <url>] [--identity <version>/<type>/<language> ...]
//
// A request path maps to a file the way a static server maps the decoded path: the answer of
// "/api/homescreen/pq27/full/int/news" is "api/homescreen/pq27/full/int/news/index.json", so
// that "news" and "news/sidebar" can both exist (serve "index.json" as the directory's file,
// without a redirect to the slashed path). A filter segment is stored decoded, as its JSON text.
// "{{server}}" in the content becomes --server-address (or the configuration's "serverAddress");
// without one it stays, for the sample host, which fills in its own address when it serves.
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, renameSync, rmSync, statSync, utimesSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve, sep } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { buildQueryPath } from '../HomeScreen/WebUI/src/content/queryPath.js';
import { skills, topics } from '../HomeScreen/WebUI/src/pages/learn/learnProfile.js';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
export const apiPrefix = '/api/homescreen';
export const indexFile = 'index.json';
const placeholder = '{{server}}';

const contentTypes = {
  json: 'application/json',
  svg: 'image/svg+xml',
  png: 'image/png',
  jpg: 'image/jpeg',
  jpeg: 'image/jpeg',
  gif: 'image/gif',
  webp: 'image/webp',
  html: 'text/html; charset=utf-8',
};

function contentTypeOf(name) {
  const extension = name.includes('.') ? name.slice(name.lastIndexOf('.') + 1).toLowerCase() : '';
  return contentTypes[extension] ?? 'application/octet-stream';
}

function readArray(file) {
  const value = JSON.parse(readFileSync(file, 'utf8'));
  if (!Array.isArray(value)) {
    throw new Error(`${file}: not a JSON array`);
  }
  return value;
}

function lists(field, value) {
  return field === value || (Array.isArray(field) && field.includes(value));
}

// Every query path the pages send (the collection paths and the course filters, built by the
// pages' own code), with the answer and the source file it comes from.
export function queryAnswers(source) {
  const file = (name) => join(source, name);
  const courses = readArray(file('online-courses.json'));
  const answers = [
    { queryPath: 'news', answer: readArray(file('news.json')), from: file('news.json') },
    { queryPath: 'news/sidebar', answer: readArray(file('news-sidebar.json')), from: file('news-sidebar.json') },
    { queryPath: 'sample-projects', answer: readArray(file('sample-projects.json')), from: file('sample-projects.json') },
    { queryPath: 'online-courses', answer: courses, from: file('online-courses.json') },
  ];
  for (const skill of skills) {
    for (const topic of topics) {
      // The same object the Learn page builds, key order included: it is the path's text.
      const filter = { skill: skill.value, topics: topic.value };
      answers.push({
        queryPath: buildQueryPath('online-courses', filter),
        answer: courses.filter((course) => lists(course.skill, filter.skill) && lists(course.topics, filter.topics)),
        from: file('online-courses.json'),
      });
    }
  }
  return answers;
}

// The file below the tree that a static server reads for a request path: the decoded segments.
export function fileOfRequestPath(requestPath) {
  const segments = requestPath
    .split('/')
    .filter((segment) => segment.length > 0)
    .map((segment) => decodeURIComponent(segment));
  for (const segment of segments) {
    if (segment === '.' || segment === '..' || segment.includes('/') || segment.includes('\0')) {
      throw new Error(`unpublishable request path: ${requestPath}`);
    }
  }
  return segments;
}

function identitiesOf(config, extra) {
  const all = [];
  for (const version of config.versions) {
    for (const type of config.productTypes) {
      for (const language of config.languages) {
        all.push([version, type, language].join('/'));
      }
    }
  }
  for (const identity of extra) {
    if (!/^[A-Za-z0-9._-]+\/[A-Za-z0-9._-]+\/[A-Za-z0-9._-]+$/.test(identity)) {
      throw new Error(`an identity is <version>/<type>/<language>: ${identity}`);
    }
    all.push(identity.toLowerCase());
  }
  return [...new Set(all)];
}

function filesBelow(folder) {
  const found = [];
  for (const entry of readdirSync(folder, { withFileTypes: true })) {
    const path = join(folder, entry.name);
    if (entry.isDirectory()) {
      found.push(...filesBelow(path));
    } else if (entry.isFile()) {
      found.push(path);
    }
  }
  return found.sort();
}

const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

// Writes the tree into `out` (replaced whole: it is written beside it and renamed into place) and
// returns the manifest.
export function publishContent({
  source = join(root, 'Host', 'Content'),
  config: configFile = join(source, 'publish.json'),
  out,
  serverAddress,
  identities: extraIdentities = [],
} = {}) {
  if (!out) {
    throw new Error('publishContent: no output folder');
  }
  const config = JSON.parse(readFileSync(configFile, 'utf8'));
  const address = (serverAddress ?? config.serverAddress ?? null)?.replace(/\/+$/, '') ?? null;
  const maxAgeSeconds = Number.isInteger(config.maxAgeSeconds) && config.maxAgeSeconds >= 0 ? config.maxAgeSeconds : 0;
  const staging = `${out}.publishing`;
  rmSync(staging, { recursive: true, force: true });
  mkdirSync(staging, { recursive: true });

  const manifest = {
    maxAgeSeconds,
    serverAddress: address,
    versions: config.versions,
    productTypes: config.productTypes,
    languages: config.languages,
    answers: [],
    files: [],
    generatedFiles: readArray(join(source, 'generated-files.json')),
  };
  // A file's time is its source's, so that publishing again without a change keeps every
  // validator a server derives from it (nginx's ETag is time and size).
  const write = (segments, bytes, from) => {
    const path = join(staging, ...segments);
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, bytes);
    const { mtime } = statSync(from);
    utimesSync(path, mtime, mtime);
    return { file: segments.join('/'), bytes: bytes.length, sha256: sha256(bytes), modified: mtime.toUTCString() };
  };
  const withAddress = (text) => (address === null ? text : text.split(placeholder).join(address));

  for (const identity of identitiesOf(config, extraIdentities)) {
    for (const { queryPath, answer, from } of queryAnswers(source)) {
      const requestPath = `${apiPrefix}/${identity}/${queryPath}`;
      const written = write([...fileOfRequestPath(requestPath), indexFile], Buffer.from(withAddress(JSON.stringify(answer))), from);
      manifest.answers.push({ requestPath, contentType: 'application/json', ...written });
    }
  }
  // Pictures and other uploads, and the update feed, byte for byte (the feed's JSON gets the address).
  for (const folder of ['uploads', 'updates']) {
    for (const path of filesBelow(join(source, folder))) {
      const segments = relative(source, path).split(sep);
      const raw = readFileSync(path);
      const bytes = path.endsWith('.json') ? Buffer.from(withAddress(raw.toString('utf8'))) : raw;
      const written = write(segments, bytes, path);
      manifest.files.push({ requestPath: `/${segments.join('/')}`, contentType: contentTypeOf(path), ...written });
    }
  }
  copyFileSync(join(source, 'generated-files.json'), join(staging, 'generated-files.json'));
  writeFileSync(join(staging, 'manifest.json'), `${JSON.stringify(manifest, null, 1)}\n`);

  rmSync(out, { recursive: true, force: true });
  mkdirSync(dirname(out), { recursive: true });
  renameSync(staging, out);
  return manifest;
}

function parseArguments(argv) {
  const options = { identities: [] };
  for (let i = 0; i < argv.length; i += 1) {
    const name = argv[i];
    const value = argv[i + 1];
    if (value === undefined) {
      throw new Error(`${name} needs a value`);
    }
    i += 1;
    if (name === '--out') {
      options.out = resolve(value);
    } else if (name === '--source') {
      options.source = resolve(value);
    } else if (name === '--config') {
      options.config = resolve(value);
    } else if (name === '--server-address') {
      options.serverAddress = value;
    } else if (name === '--identity') {
      options.identities.push(value);
    } else {
      throw new Error(`unknown option ${name}`);
    }
  }
  return options;
}

if (process.argv[1] && import.meta.url === pathToFileURL(resolve(process.argv[1])).href) {
  try {
    const manifest = publishContent(parseArguments(process.argv.slice(2)));
    console.log(`publish-content: ${manifest.answers.length} answers, ${manifest.files.length} files`);
  } catch (error) {
    console.error(`publish-content: ${error.message}`);
    process.exit(1);
  }
}
