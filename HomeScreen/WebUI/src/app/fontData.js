// Montserrat (SIL Open Font License 1.1, from @fontsource/montserrat) stands in for the family the
// styles ask for, which cannot be shipped. Inlined as data URLs at build time.
import latin400 from '@fontsource/montserrat/files/montserrat-latin-400-normal.woff?inline';
import latin700 from '@fontsource/montserrat/files/montserrat-latin-700-normal.woff?inline';
import latinExt400 from '@fontsource/montserrat/files/montserrat-latin-ext-400-normal.woff?inline';
import latinExt700 from '@fontsource/montserrat/files/montserrat-latin-ext-700-normal.woff?inline';

const latin = 'U+0000-00FF,U+0131,U+0152-0153,U+02BB-02BC,U+02C6,U+02DA,U+02DC,U+0304,U+0308,U+0329,'
  + 'U+2000-206F,U+20AC,U+2122,U+2191,U+2193,U+2212,U+2215,U+FEFF,U+FFFD';
const latinExt = 'U+0100-02BA,U+02BD-02C5,U+02C7-02CC,U+02CE-02D7,U+02DD-02FF,U+0304,U+0308,U+0329,'
  + 'U+1D00-1DBF,U+1E00-1E9F,U+1EF2-1EFF,U+2020,U+20A0-20AB,U+20AD-20C0,U+2113,U+2C60-2C7F,U+A720-A7FF';

export const webFontFaces = [
  { dataUrl: latin400, weight: '400', unicodeRange: latin },
  { dataUrl: latin700, weight: '700', unicodeRange: latin },
  { dataUrl: latinExt400, weight: '400', unicodeRange: latinExt },
  { dataUrl: latinExt700, weight: '700', unicodeRange: latinExt },
];
