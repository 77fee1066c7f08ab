import { spawn } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { userInfo, tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { refusedAddress } from '../../src/testing/contentServer.js';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../../../..');
export const nginxTemplate = join(root, 'tools', 'nginx', 'content.conf.in');

function nginxPath() {
  return process.env.NGINX ?? '/usr/sbin/nginx';
}

async function answering(url, until) {
  for (;;) {
    try {
      await fetch(url);
      return;
    } catch {
      if (Date.now() > until) {
        throw new Error(`nginx did not answer at ${url}`);
      }
      await new Promise((done) => setTimeout(done, 50));
    }
  }
}

// Debian's nginx serving `tree` on 127.0.0.1 at a free port, with the repository's configuration,
// as the current user with a prefix folder of its own (pid, logs, temporary files): no system
// configuration is read. `requests()` gives the access log as { method, path, status }.
export async function startNginx({ tree, maxAgeSeconds, origin = 'null', address }) {
  const url = address ?? (await refusedAddress());
  const listen = url.replace(/^http:\/\//, '');
  const prefix = await mkdtemp(join(tmpdir(), 'homescreen-nginx-'));
  const fill = {
    '@PREFIX@': prefix,
    '@ROOT@': tree,
    '@LISTEN@': listen,
    '@ORIGIN@': origin,
    '@MAX_AGE@': String(maxAgeSeconds),
    '@USER@': userInfo().username,
  };
  let config = await readFile(nginxTemplate, 'utf8');
  for (const [name, value] of Object.entries(fill)) {
    config = config.split(name).join(value);
  }
  const configFile = join(prefix, 'nginx.conf');
  await writeFile(configFile, config);
  const server = spawn(nginxPath(), ['-p', prefix, '-c', configFile, '-e', join(prefix, 'error.log')], {
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let errors = '';
  server.stderr.on('data', (chunk) => {
    errors += chunk;
  });
  const exited = new Promise((done) => server.on('exit', done));
  try {
    await Promise.race([
      answering(`${url}/manifest.json`, Date.now() + 10000),
      exited.then((code) => {
        throw new Error(`nginx exited (${code}): ${errors}`);
      }),
    ]);
  } catch (error) {
    server.kill('SIGTERM');
    await rm(prefix, { recursive: true, force: true });
    throw error;
  }
  return {
    url,
    async requests() {
      const log = await readFile(join(prefix, 'access.log'), 'utf8').catch(() => '');
      return log
        .split('\n')
        .filter(Boolean)
        .map((line) => {
          const [method, path, status] = line.split(' ');
          return { method, path: decodeURI(path), status: Number(status) };
        });
    },
    async close() {
      server.kill('SIGTERM');
      await exited;
      await rm(prefix, { recursive: true, force: true });
    },
  };
}
