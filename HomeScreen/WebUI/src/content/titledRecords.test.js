import { describe, expect, it } from 'vitest';
import { titledRecords } from './titledRecords.js';

describe('titledRecords', () => {
  const titled = { title: 'Version 27', id: 1 };
  const untitledTitle = { title: '' };
  it.each([
    ['a list keeps its titled records in order', [titled, untitledTitle], [titled, untitledTitle]],
    ['records without a text title drop out', [null, 7, 'text', [], { title: 5 }, { id: 2 }, titled], [titled]],
    ['an object answer has none', { title: 'not a list' }, []],
    ['no answer has none', undefined, []],
    ['null has none', null, []],
  ])('%s', (name, answer, expected) => {
    expect(titledRecords(answer)).toEqual(expected);
  });
});
