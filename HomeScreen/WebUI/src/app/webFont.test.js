import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it, vi } from 'vitest';
import { loadWebFont, webFontFamily, webFontWeights } from './webFont.js';

// Vitest runs in the web app's folder.
const styles = readFileSync(join(process.cwd(), 'src', 'styles', 'webFont.css'), 'utf8');
const faceWeights = [...styles.matchAll(/font-weight:\s*(\d+)/g)].map((match) => match[1]);

describe('the web font', () => {
  it('has a face for every weight it loads, in both ranges, all of the one family', () => {
    expect(new Set(faceWeights)).toEqual(new Set(webFontWeights));
    expect(faceWeights).toHaveLength(webFontWeights.length * 2);
    expect([...styles.matchAll(/font-family:\s*'([^']+)'/g)].map((m) => m[1])).toEqual(
      faceWeights.map(() => webFontFamily),
    );
  });

  // Accordion titles are 500, buttons and panel titles 600 (drawn with 700), text 400, bold 700.
  it('embeds the weights the styles use so that none is synthesised', () => {
    expect(webFontWeights).toEqual(expect.arrayContaining(['400', '500', '700']));
  });

  it('loads each weight and settles even when a face fails', async () => {
    const load = vi.fn((font) =>
      font.startsWith('500') ? Promise.reject(new Error('bad face')) : Promise.resolve([]),
    );
    const results = await loadWebFont({ load });
    expect(load.mock.calls.map(([font]) => font)).toEqual(webFontWeights.map((w) => `${w} 1em "Proxima Nova"`));
    expect(results.map((r) => r.status)).toEqual(['fulfilled', 'rejected', 'fulfilled']);
  });

  it('settles at once without the font loading interface', async () => {
    await expect(loadWebFont(undefined)).resolves.toEqual([]);
  });
});
