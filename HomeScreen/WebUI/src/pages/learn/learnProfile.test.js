import { describe, expect, it } from 'vitest';
import { isPersonalised } from './learnProfile.js';

describe('isPersonalised', () => {
  it.each([
    ['INT', true],
    ['int', true],
    ['USA', true],
    ['AUT', false],
    ['CHE', false],
    ['ger', false],
    ['JPN', false],
    ['', true],
    [undefined, false],
  ])('language %j', (krlanguage, personalised) => {
    expect(isPersonalised(krlanguage === undefined ? undefined : { krlanguage })).toBe(personalised);
  });
});
