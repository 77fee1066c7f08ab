import js from '@eslint/js';
import globals from 'globals';
import react from 'eslint-plugin-react';
import reactHooks from 'eslint-plugin-react-hooks';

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
  {
    // Components and pages reach the host through the bridge client's hooks only.
    files: ['src/components/**/*.{js,jsx}', 'src/pages/**/*.{js,jsx}'],
    ignores: ['**/*.test.{js,jsx}'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            {
              regex: '(^|/)bridge/HostBridge(\\.js)?$',
              importNames: ['hostBridge'],
              message: 'Reach the host through useHostBridge (bridge/useHostBridge.js) or the hooks built on it.',
            },
          ],
        },
      ],
    },
  },
  {
    files: ['*.config.js', 'e2e/**/*.js', 'src/testing/devContentServer.js'],
    languageOptions: { globals: { ...globals.node } },
  },
  {
    files: ['src/**/*.test.{js,jsx}', 'src/testing/**/*.js'],
    languageOptions: { globals: { ...globals.node } },
  },
];
