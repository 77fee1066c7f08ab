import { webFontFaces } from './fontData.js';

export const webFontFamily = 'Proxima Nova';

export function dataUrlToBytes(dataUrl) {
  const base64 = dataUrl.slice(dataUrl.indexOf(',') + 1);
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i += 1) {
    bytes[i] = text.charCodeAt(i);
  }
  return bytes;
}

// Registers the embedded WOFF data under the family the styles use. Settles when every face has
// loaded or failed; a browser without FontFace keeps the fallback fonts.
export function loadWebFont(faces = webFontFaces) {
  if (typeof FontFace === 'undefined' || typeof document === 'undefined' || !document.fonts) {
    return Promise.resolve([]);
  }
  return Promise.allSettled(faces.map(async ({ dataUrl, weight, unicodeRange }) => {
    const face = new FontFace(webFontFamily, dataUrlToBytes(dataUrl).buffer, {
      style: 'normal',
      weight,
      unicodeRange,
      display: 'swap',
    });
    document.fonts.add(face);
    return face.load();
  }));
}
