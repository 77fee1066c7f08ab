import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { build } from 'vite';

const webUiDir = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

// Builds one harness document of e2e/harness/ (a shared view on its own, before the pages use
// it) the way the application is built; remove() deletes it.
export async function buildHarness(name) {
  const outDir = await mkdtemp(join(tmpdir(), 'homescreen-harness-'));
  await build({
    configFile: join(webUiDir, 'vite.config.js'),
    root: join(webUiDir, 'e2e', 'harness'),
    logLevel: 'warn',
    build: { outDir, emptyOutDir: true, rollupOptions: { input: join(webUiDir, 'e2e', 'harness', `${name}.html`) } },
  });
  return {
    url: pathToFileURL(join(outDir, `${name}.html`)).href,
    remove: () => rm(outDir, { recursive: true, force: true }),
  };
}
