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

export default defineConfig({
  plugins: [viteSingleFile({ removeViteModuleLoader: true }), devContentServer()],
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
