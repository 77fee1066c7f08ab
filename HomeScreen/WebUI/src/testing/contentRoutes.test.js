import { describe, expect, it } from 'vitest';
import { buildQueryPath } from '../content/queryPath.js';
import { answerOf } from './contentRoutes.js';
import { fixtureContent } from './fixtures.js';

const titlesFor = (filter) =>
  answerOf(`/pq27/full/int/${buildQueryPath('online-courses', filter)}`, fixtureContent).map((course) => course.title);

describe('the fixture content server', () => {
  it('answers each course filter with its own courses', () => {
    expect(titlesFor({ skill: 'beginner', topics: 'modelling' })).toEqual(['Modelling basics']);
    expect(titlesFor({ skill: 'expert', topics: 'modelling' })).toEqual(['Advanced modelling']);
    expect(titlesFor({ skill: 'expert', topics: 'documentation' })).toEqual(['Documentation standards']);
    expect(titlesFor(undefined)).toHaveLength(fixtureContent['online-courses'].length);
  });

  it('knows no other collections', () => {
    expect(answerOf('/pq27/full/int/nothing', fixtureContent)).toBeUndefined();
  });
});
