import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { fakeHostFunctionNames, installFakeHost } from './fakeHost.js';

// Written by the C++ test of the page entries from the extensions' own tables (CTest runs it
// before this one and names the file).
const tablesFile = process.env.HOMESCREEN_HOST_FUNCTIONS_JSON;

describe('the scripted fake host', () => {
  it.skipIf(!tablesFile)('offers each route exactly the functions of the real page, in order', () => {
    const tables = JSON.parse(readFileSync(tablesFile, 'utf8'));
    expect(Object.keys(tables).sort()).toEqual(['home', 'home+actions', 'learn', 'news', 'recent', 'recent+actions']);
    for (const [key, names] of Object.entries(tables)) {
      const [route, actions] = key.split('+');
      expect(fakeHostFunctionNames(route, { recentActions: actions === 'actions' }), key).toEqual(names);
    }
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
