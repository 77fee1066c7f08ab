import daisyui from 'daisyui';
import daisyComponents from 'daisyui/dist/styled.js';

// The daisyUI components the pages use. daisyUI 4 has no include option, and the class scanner
// takes every word of the sources for a class ("link", "select", "tooltip" in code), so every
// other component's class names are blocked.
export const includedComponents = [
  'alert',
  'badge',
  'btn',
  'checkbox',
  'input',
  'join',
  'loading',
  'menu',
  'modal',
  'progress',
  'table',
  'toast',
];

export function excludedComponentClasses(components = daisyComponents, included = includedComponents) {
  const names = new Set(
    Object.keys(components).flatMap((selector) => [...selector.matchAll(/\.([a-z][a-z0-9-]*)/g)].map((m) => m[1])),
  );
  return [...names].filter((name) => !included.some((root) => name === root || name.startsWith(`${root}-`)));
}

const velin = {
  primary: 'oklch(0.37314 0.080478 271.04)',
  'primary-content': '#ffffff',
  secondary: 'oklch(0.689694 0.207848 41.78)',
  'secondary-content': '#ffffff',
  accent: '#3f4e87',
  neutral: '#2b3440',
  'base-100': '#ffffff',
  'base-200': '#F3F3F3',
  'base-300': '#e5e6e6',
  // Surfaces and focus ring that follow the theme (see colors below).
  '--hs-card': '#F3F3F3',
  '--hs-recent-card': '#f6f7fa',
  '--hs-recent-card-selected': '#D5DCE8',
  '--hs-focus': '#3f4e87',
  '--rounded-box': '0.5rem',
  '--rounded-btn': '0.5rem',
  '--rounded-badge': '1rem',
};

const velinDark = {
  // Light enough for primary text and outlines on the dark bases, so filled buttons take dark text.
  primary: 'oklch(0.7 0.09 271.04)',
  'primary-content': '#10131c',
  secondary: 'oklch(0.689694 0.207848 41.78)',
  'secondary-content': '#ffffff',
  accent: '#7d8bc4',
  neutral: '#1d232a',
  'base-100': '#1d232a',
  'base-200': '#242b33',
  'base-300': '#2f3842',
  '--hs-card': '#2a323c',
  '--hs-recent-card': '#262e37',
  '--hs-recent-card-selected': '#3a4657',
  '--hs-focus': '#a9b6ee',
  '--rounded-box': '0.5rem',
  '--rounded-btn': '0.5rem',
  '--rounded-badge': '1rem',
};

/** @type {import('tailwindcss').Config} */
export default {
  content: ['./index.html', './src/**/*.{js,jsx}'],
  // Button builds its mode class from a prop, so the scanner cannot see the modes given to it.
  safelist: ['btn-primary', 'btn-ghost'],
  blocklist: excludedComponentClasses(),
  theme: {
    extend: {
      fontFamily: {
        sans: ['"Proxima Nova"', 'ui-sans-serif', 'system-ui', 'sans-serif'],
      },
      colors: {
        'primary-focus': '#3f4e87',
        'secondary-focus': '#e85700',
        // Theme variables, so that cards stay legible in "velin-dark".
        card: 'var(--hs-card)',
        'recent-card': 'var(--hs-recent-card)',
        'recent-card-selected': 'var(--hs-recent-card-selected)',
      },
    },
  },
  // The utilities' default variables (transforms, rings, shadows, filters) go on the elements that
  // use those utilities instead of on every element and pseudo-element: the same look, less style
  // work for each element of the first paint.
  experimental: { optimizeUniversalDefaults: true },
  plugins: [daisyui],
  daisyui: {
    themes: [{ velin }, { 'velin-dark': velinDark }],
    logs: false,
  },
};
