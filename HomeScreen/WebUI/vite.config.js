import { fileURLToPath } from 'node:url';
import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { viteSingleFile } from 'vite-plugin-singlefile';
import { devContentServer } from './src/testing/devContentServer.js';

// HOMESCREEN_WITHOUT_FONT=1 builds the document without the embedded web font (used to measure its cost).
const withFont = process.env.HOMESCREEN_WITHOUT_FONT !== '1';

export default defineConfig({
  plugins: [react(), viteSingleFile({ removeViteModuleLoader: true }), devContentServer()],
  define: {
    __WITH_WEB_FONT__: JSON.stringify(withFont),
  },
  resolve: {
    // The font's faces live in the style block; the build without them gets an empty sheet.
    alias: withFont
      ? []
      : [
          {
            find: /^.*\/styles\/webFont\.css$/,
            replacement: fileURLToPath(new URL('./src/styles/noWebFont.css', import.meta.url)),
          },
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
  },
});
