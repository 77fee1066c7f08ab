import { describe, expect, it } from 'vitest';
import { answerProblems, hostFunctions, shapeProblems } from '../bridge/hostFunctions.js';
import { fakeHostFunctionNames, installFakeHost } from './fakeHost.js';
import { fixtureAnswers } from './fixtures.js';

// Arguments the fake host accepts where it checks them.
const argumentsOf = {
  getSettings: ['recent_legacy'],
  setSettings: ['recent_legacy', 1],
  isAccordionVisible: ['learn'],
  setProjectPinned: ['/p/a.pln', 1],
  setProjectsPinned: [['/p/a.pln'], 1],
  restoreRecent: [['/p/a.pln']],
};

describe('the scripted fake host', () => {
  it('answers every declared function in the shape the contract declares', async () => {
    const host = installFakeHost({}, { recentActions: true, announce: true, answers: fixtureAnswers() });
    const published = Object.keys(host.hostApp);
    expect([...published].sort()).toEqual(Object.keys(hostFunctions).sort());
    for (const name of published) {
      const answer = await host.hostApp[name](...(argumentsOf[name] ?? []));
      expect(answerProblems(name, answer), name).toEqual([]);
    }
  });

  it('tells what is wrong with an answer of another shape', () => {
    expect(answerProblems('getPinnedProjects', ['/a', 2])).toEqual(['getPinnedProjects[1]: expected a text']);
    expect(answerProblems('isSidePanelVisible', true)).toEqual(['isSidePanelVisible: expected 0 or 1']);
    expect(answerProblems('getUnavailableProjects', [{ path: '/a', state: 'gone' }])).toEqual([
      'getUnavailableProjects[0].state: expected one of missing, unreachable',
    ]);
    expect(answerProblems('newProject', 1)).toEqual(['newProject: expected no answer']);
    expect(answerProblems('unknownFunction', 1)).toEqual(['unknownFunction: not declared']);
    expect(shapeProblems(['list', ['map', 'text']], [{ Client: 'Linz' }, { Floors: 3 }])).toEqual([
      'answer[1].Floors: expected a text',
    ]);
    expect(shapeProblems({ a: ['optional', 'text'] }, {})).toEqual([]);
  });

  it("offers 7, 6, 5 and 3 extensions' functions on Home, Recent, Learn and News", () => {
    const home = fakeHostFunctionNames('home');
    expect(fakeHostFunctionNames('recent')).not.toContain('getExampleProjects');
    expect(fakeHostFunctionNames('learn')).not.toContain('getRecentProjects');
    expect(fakeHostFunctionNames('news')).toEqual([
      'openInBrowser',
      'getPlanoraVersionInfo',
      'getCMSHostUrl',
      'getLocalization',
      'navigate',
      'isPresentationMode',
      'announce',
      'openNews',
      'logProjectAction',
      'logSampleProjectDownload',
      'logOpenOnlineCourse',
      'logOpenNews',
      'logDiscoverMoreOnlineCourses',
      'logDiscoverMoreSampleProjects',
    ]);
    // Without a route: every function once, as before.
    const all = Object.keys(installFakeHost({}).hostApp);
    expect([...all].sort()).toEqual([...home].sort());
  });

  it('refuses a route the host has no page for', () => {
    expect(() => installFakeHost({}, { route: 'HOME' })).toThrow('Unknown route');
  });
});
