export const webFontFamily = 'Proxima Nova';

// The weights of the embedded faces (src/styles/webFont.css); the styles use no other.
export const webFontWeights = ['400', '500', '700'];

// Text whose faces the boot waits for: the basic Latin ones. Faces for other ranges load when text
// needs them.
const sampleText = 'Aa';

// Loads the style block's faces of the family, one per weight. Settles when every weight has
// loaded or failed; a browser without the font loading interface, or a build without the font,
// keeps the fallback fonts.
export function loadWebFont(fonts = typeof document !== 'undefined' ? document.fonts : undefined) {
  if (!fonts || typeof fonts.load !== 'function') {
    return Promise.resolve([]);
  }
  return Promise.allSettled(webFontWeights.map((weight) => fonts.load(`${weight} 1em "${webFontFamily}"`, sampleText)));
}
