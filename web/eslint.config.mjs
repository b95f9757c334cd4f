// The page's JavaScript as ESLint checks it (scripts/lint): the recommended rules, the page's
// scripts as the browser runs them, the tests and tools as node modules.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/'] },
  js.configs.recommended,
  {
    files: ['*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {
        ...globals.browser,
        // the WebAssembly core, inlined before the page's scripts
        PlandorCore: 'readonly',
        // the rules that touch no element export themselves under node too
        module: 'readonly',
      },
    },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
  {
    // The functions these hand to Chromium's page.evaluate run in the page.
    files: ['screenshot.mjs', 'test/chromium.mjs', 'test/page.test.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
