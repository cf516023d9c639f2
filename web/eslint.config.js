// The page's linter: ESLint's recommended rules and a few of the page's own,
// on the page's modules (browser, no globals of their own), its tests and
// tools (node).
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/', 'lighthouse/node_modules/'] },
  js.configs.recommended,
  {
    rules: {
      'no-var': 'error',
      'prefer-const': 'error',
      eqeqeq: ['error', 'always'],
      'no-implicit-globals': 'error',
      'no-restricted-globals': ['error', 'event', 'name', 'status', 'top', 'parent', 'length'],
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
    },
  },
  {
    files: ['*.js', 'desk/**', 'forms/**', 'case/**', 'tools/**', 'input/**', 'link/**', 'offline/*.js', 'archive/**'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
    rules: {
      // The page hangs nothing on window: modules share what they export.
      'no-restricted-syntax': ['error', {
        selector: 'AssignmentExpression > MemberExpression.left[object.name=/^(window|globalThis|self)$/]',
        message: 'no globals: export it from a module',
      }],
    },
  },
  {
    files: ['eslint.config.js', 'tests/**', 'lighthouse/**', 'offline/*.mjs', 'split/*.mjs'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
];
