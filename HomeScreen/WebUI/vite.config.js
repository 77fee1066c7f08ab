import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import { viteSingleFile } from 'vite-plugin-singlefile';
import { devContentServer } from './src/testing/devContentServer.js';

// HOMESCREEN_WITHOUT_FONT=1 builds the document without the embedded web font (used to measure its cost).
const withFont = process.env.HOMESCREEN_WITHOUT_FONT !== '1';

// Preact's compatibility layer stands in for React 18 in the app and in the libraries written for
// React (the router, the virtualised lists); the tests use Preact's Testing Library under the
// name they import (src/testing/testingLibrary.js).
const preactAliases = [
  { find: /^react-dom\/test-utils$/, replacement: 'preact/test-utils' },
  { find: /^react-dom\/client$/, replacement: 'preact/compat/client' },
  { find: /^react-dom$/, replacement: 'preact/compat' },
  { find: /^react\/jsx-(dev-)?runtime$/, replacement: 'preact/jsx-runtime' },
  { find: /^react$/, replacement: 'preact/compat' },
  {
    find: /^@testing-library\/react$/,
    replacement: fileURLToPath(new URL('./src/testing/testingLibrary.js', import.meta.url)),
  },
];

// The inlined bundle as a classic script at the end of the body, in a strict function of its own
// (a module's scope and strictness): the engine then skips the module loader's work (the record,
// linking, its promise steps) that a module script costs before its first line runs, and the
// style block is parsed before the script. The bundle imports and exports nothing, and the
// document has parsed #root when it runs, as it had for the deferred module.
export function classicScriptAtEnd() {
  return {
    name: 'homescreen:classic-script-at-end',
    apply: 'build',
    enforce: 'post',
    generateBundle: {
      order: 'post',
      handler(_options, bundle) {
        for (const asset of Object.values(bundle)) {
          if (asset.type !== 'asset' || !asset.fileName.endsWith('.html')) {
            continue;
          }
          const html = String(asset.source);
          const module = /[ \t]*<script type="module"[^>]*>([\s\S]*?)<\/script>\n?/.exec(html);
          if (!module || !html.includes('</body>')) {
            throw new Error(`${asset.fileName}: no inline module script to turn into a classic one`);
          }
          const withoutModule = html.slice(0, module.index) + html.slice(module.index + module[0].length);
          const classic = `<script>(function () {\n'use strict';\n${module[1]}\n})();</script>\n  `;
          asset.source = withoutModule.replace('</body>', () => `${classic}</body>`);
        }
      },
    },
  };
}

export default defineConfig({
  plugins: [viteSingleFile({ removeViteModuleLoader: true }), classicScriptAtEnd(), devContentServer()],
  define: {
    __WITH_WEB_FONT__: JSON.stringify(withFont),
  },
  esbuild: { jsx: 'automatic', jsxImportSource: 'preact' },
  // The tests' module runner would otherwise take the libraries' CommonJS builds
  // (whose require("react") no alias reaches); their ES modules import through the aliases.
  environments: { client: { resolve: { mainFields: ['browser', 'module', 'jsnext:main', 'jsnext', 'main'] } } },
  resolve: {
    // The font's faces live in the style block; the build without them gets an empty sheet.
    alias: [
      ...preactAliases,
      ...(withFont
        ? []
        : [
            {
              find: /^.*\/styles\/webFont\.css$/,
              replacement: fileURLToPath(new URL('./src/styles/noWebFont.css', import.meta.url)),
            },
          ]),
    ],
  },
  build: {
    outDir: process.env.HOMESCREEN_OUT_DIR || 'dist',
    emptyOutDir: true,
    reportCompressedSize: false,
    target: 'es2020',
  },
  test: {
    environment: 'jsdom',
    include: ['src/**/*.test.{js,jsx}'],
    setupFiles: ['src/testing/setupTests.js'],
    restoreMocks: true,
    // Libraries that import "react" go through the aliases above instead of Node's resolution.
    server: {
      deps: { inline: [/react-router/, /@remix-run/, /@tanstack/, /@testing-library/] },
    },
  },
});
