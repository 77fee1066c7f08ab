import js from '@eslint/js';
import globals from 'globals';
import react from 'eslint-plugin-react';
import reactHooks from 'eslint-plugin-react-hooks';
import { readdirSync } from 'node:fs';

// Views, hooks and layouts reach the host through the bridge client's hooks only; the boot
// script hands the one bridge to the app.
const bridgeSingleton = {
  regex: '(^|/)bridge/HostBridge(\\.js)?$',
  importNames: ['hostBridge'],
  message: 'Reach the host through useHostBridge (bridge/useHostBridge.js) or the hooks built on it.',
};

// A relative import that climbs out of the file's folder into `folder` at the top of src/.
function intoFolder(folders, message) {
  return { regex: `^(\\.\\./)+(${folders.join('|')})/`, message };
}

const pages = readdirSync(new URL('./src/pages', import.meta.url), { withFileTypes: true })
  .filter((entry) => entry.isDirectory())
  .map((entry) => entry.name);

function restricted(files, patterns) {
  return {
    files,
    ignores: ['**/*.test.{js,jsx}', 'src/app/boot.js'],
    rules: { 'no-restricted-imports': ['error', { patterns: [bridgeSingleton, ...patterns] }] },
  };
}

// Pages compose features and shared components, never another page; features stand below the
// pages and the app; shared components know no feature and no content server.
function layerRules() {
  return [
    restricted(['src/app/**/*.{js,jsx}'], []),
    restricted(
      ['src/components/**/*.{js,jsx}'],
      [intoFolder(['features', 'content'], 'Shared components know no feature and no content server.')],
    ),
    restricted(
      ['src/features/**/*.{js,jsx}'],
      [intoFolder(['pages', 'app'], 'A feature is used by pages and the app, never the other way round.')],
    ),
    ...pages.map((page) =>
      restricted(
        [`src/pages/${page}/**/*.{js,jsx}`],
        [
          intoFolder(
            pages.filter((other) => other !== page).flatMap((other) => [other, `pages/${other}`]),
            'A page does not import another page: what two pages share is a feature or a component.',
          ),
        ],
      ),
    ),
  ];
}

export default [
  { ignores: ['dist/', 'node_modules/'] },
  js.configs.recommended,
  {
    files: ['**/*.{js,jsx}'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'module',
      parserOptions: { ecmaFeatures: { jsx: true } },
      globals: { ...globals.browser, __WITH_WEB_FONT__: 'readonly' },
    },
    plugins: { react, 'react-hooks': reactHooks },
    settings: { react: { version: '18.2' } },
    rules: {
      ...reactHooks.configs.flat.recommended.rules,
      'react/jsx-uses-vars': 'error',
      'react/jsx-key': 'error',
      'react/jsx-no-undef': 'error',
      'no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
    },
  },
  // Which folder may import which, each folder's files with its own list (a later entry for the
  // same file would replace an earlier one, not add to it).
  ...layerRules(),
  {
    files: ['*.config.js', 'e2e/**/*.js', 'src/testing/devContentServer.js'],
    languageOptions: { globals: { ...globals.node } },
  },
  {
    files: ['src/**/*.test.{js,jsx}', 'src/testing/**/*.js'],
    languageOptions: { globals: { ...globals.node } },
  },
];
