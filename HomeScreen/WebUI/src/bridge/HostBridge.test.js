import { describe, expect, it, vi } from 'vitest';
import { HostBridge } from './HostBridge.js';
import { hostExtensions } from './hostFunctions.js';
import { StringKey } from './StringKey.js';
import { exampleProjectsMap } from './hostDataMaps.js';
import { installFakeHost } from '../testing/fakeHost.js';
import { buildLocalization } from '../testing/fixtures.js';

describe('HostBridge host detection', () => {
  it.each([
    ['no hostApp', undefined, false],
    ['an empty hostApp', {}, false],
    ['a hostApp that is not an object', 'x', false],
    ['a hostApp with one function', { navigate() {} }, true],
  ])('isHostApp with %s', (_label, hostApp, expected) => {
    window.hostApp = hostApp;
    const bridge = new HostBridge();
    expect(bridge.isHostApp).toBe(expected);
    expect(bridge.hostApp).toBeTypeOf('object');
  });
});

describe('HostBridge caches', () => {
  it('asks for the localisation once and keeps only a real answer', async () => {
    const host = installFakeHost(window, { answers: { getLocalization: null } });
    const bridge = new HostBridge();
    expect(await bridge.getLocalization()).toEqual([]);
    expect(bridge.languages).toBeUndefined();

    host.hostApp.getLocalization = vi.fn(async () => buildLocalization());
    const first = await bridge.getLocalization();
    const second = await bridge.getLocalization();
    expect(first).toHaveLength(10);
    expect(second).toBe(first);
    expect(host.hostApp.getLocalization).toHaveBeenCalledTimes(1);
  });

  it('keeps the version information only when it is an object', async () => {
    const host = installFakeHost(window, { answers: { getPlanoraVersionInfo: 'pq27' } });
    const bridge = new HostBridge();
    expect(await bridge.getPlanoraVersionInfo()).toEqual({ pqversion: '', krprodtype: '', krlanguage: '' });
    host.hostApp.getPlanoraVersionInfo = vi.fn(async () => ({
      pqversion: 'pq27',
      krprodtype: 'full',
      krlanguage: 'int',
    }));
    await bridge.getPlanoraVersionInfo();
    expect(await bridge.getPlanoraVersionInfo()).toEqual({ pqversion: 'pq27', krprodtype: 'full', krlanguage: 'int' });
    expect(host.hostApp.getPlanoraVersionInfo).toHaveBeenCalledTimes(1);
  });

  it('stores the content-server address, an empty one too', async () => {
    const host = installFakeHost(window, { answers: { getCMSHostUrl: '' } });
    const bridge = new HostBridge();
    expect(await bridge.getStrapiUri()).toBe('');
    expect(await bridge.getStrapiUri()).toBe('');
    expect(host.callsOf('getCMSHostUrl')).toHaveLength(1);
  });

  it('asks for each accordion once, and not at all for an empty name', async () => {
    const host = installFakeHost(window, { answers: { isAccordionVisible: { sampleAccordion: 0 } } });
    const bridge = new HostBridge();
    expect(await bridge.isAccordionVisible('sampleAccordion')).toBe(false);
    expect(await bridge.isAccordionVisible('sampleAccordion')).toBe(false);
    expect(await bridge.isAccordionVisible('other')).toBe(true);
    expect(await bridge.isAccordionVisible('')).toBe(true);
    expect(await bridge.isAccordionVisible(undefined)).toBe(true);
    expect(host.callsOf('isAccordionVisible')).toEqual([['sampleAccordion'], ['other']]);
  });

  it('asks for the side panel every time and records the last answer', async () => {
    const host = installFakeHost(window, { answers: { isSidePanelVisible: 0 } });
    const bridge = new HostBridge();
    expect(await bridge.isSidePanelVisible()).toBe(false);
    expect(bridge.isSidePanelVisibleResponse).toBe(false);
    host.hostApp.isSidePanelVisible = async () => 1;
    expect(await bridge.isSidePanelVisible()).toBe(true);
    expect(bridge.isSidePanelVisibleResponse).toBe(true);
    expect(host.callsOf('isSidePanelVisible')).toHaveLength(1);
  });
});

describe('HostBridge fallbacks for absent host functions', () => {
  // The host here has only "navigate", so that isHostApp is true but nothing else exists.
  const cases = [
    ['getLocalization', (b) => b.getLocalization(), []],
    ['getStrapiUri', (b) => b.getStrapiUri(), ''],
    ['getPlanoraVersionInfo', (b) => b.getPlanoraVersionInfo(), { pqversion: '', krprodtype: '', krlanguage: '' }],
    ['getSettings', (b) => b.getSettings('recent_legacy', false), false],
    ['isSidePanelVisible', (b) => b.isSidePanelVisible(), true],
    ['isNewProjectButtonVisible', (b) => b.isNewProjectButtonVisible(), true],
    ['isOpenProjectButtonVisible', (b) => b.isOpenProjectButtonVisible(), true],
    ['isAccordionVisible', (b) => b.isAccordionVisible('sampleAccordion'), true],
    ['newProject', (b) => b.newProject(), undefined],
    ['downloadExample', (b) => b.downloadExample('u', 'example@A', 'i', 1, 'A'), undefined],
    ['cancelExample', (b) => b.cancelExample('example@A'), undefined],
    ['downloadUpdate', (b) => b.downloadUpdate({ releaseLink: 'x' }, 't'), undefined],
  ];

  it.each(cases)('%s', async (_name, call, expected) => {
    installFakeHost(window, { only: ['navigate'] });
    expect(await call(new HostBridge())).toEqual(expected);
  });

  it('gives empty lists as ready values for absent data functions', () => {
    installFakeHost(window, { only: ['navigate'] });
    const bridge = new HostBridge();
    for (const source of [bridge.recentProjects, bridge.exampleProjects, bridge.updates]) {
      expect(source.data).toEqual([]);
    }
  });

  it('treats only the number 1 as a yes', async () => {
    for (const [answer, expected] of [
      [1, true],
      [0, false],
      ['1', false],
      [true, false],
      [null, false],
    ]) {
      installFakeHost(window, { answers: { isNewProjectButtonVisible: answer } });
      expect(await new HostBridge().isNewProjectButtonVisible()).toBe(expected);
    }
  });

  it('uses the default setting only for a missing answer', async () => {
    installFakeHost(window, { settings: { recent_archive: 0 } });
    const bridge = new HostBridge();
    expect(await bridge.getSettings('recent_archive', true)).toBe(0);
    window.hostApp.getSettings = async () => undefined;
    expect(await bridge.getSettings('recent_archive', true)).toBe(true);
  });
});

describe('HostBridge actions', () => {
  const cases = [
    [
      'newProject',
      (b) => b.newProject(),
      [
        ['logProjectAction', ['NewProject']],
        ['newProject', []],
      ],
    ],
    [
      'openProject',
      (b) => b.openProject(),
      [
        ['logProjectAction', ['BrowseProject']],
        ['openProject', []],
      ],
    ],
    [
      'openSyncoraProject',
      (b) => b.openSyncoraProject(),
      [
        ['logProjectAction', ['JoinSyncoraProject']],
        ['openSyncoraProject', []],
      ],
    ],
    [
      'openExistingProject',
      (b) => b.openExistingProject([{ path: '/p', isRecovery: 1 }]),
      [
        ['logProjectAction', ['OpenProject']],
        ['openExistingProject', [[{ path: '/p', isRecovery: 1 }]]],
      ],
    ],
    [
      'openNews',
      (b) => b.openNews(3, 'T', 1, 'https://n'),
      [
        ['logOpenNews', [3, 'T', 1]],
        ['openNews', ['https://n']],
      ],
    ],
    [
      'openOnlineCourse',
      (b) => b.openOnlineCourse(4, 'C', 'https://c'),
      [
        ['logOpenOnlineCourse', [4, 'C']],
        ['openOnlineCourse', ['https://c']],
      ],
    ],
    [
      'discoverMoreOnlineCourses',
      (b) => b.discoverMoreOnlineCourses(),
      [
        ['logDiscoverMoreOnlineCourses', []],
        ['discoverMoreOnlineCourses', []],
      ],
    ],
    [
      'discoverMoreSampleProjects',
      (b) => b.discoverMoreSampleProjects(),
      [
        ['logDiscoverMoreSampleProjects', []],
        ['discoverMoreSampleProjects', []],
      ],
    ],
    [
      'downloadExample',
      (b) => b.downloadExample('https://f', 'example@A', 'data:', 0, 'A', 42),
      [
        ['logSampleProjectDownload', [0, 'A']],
        ['downloadFile', ['https://f', 'example@A', 'data:', 42]],
      ],
    ],
    [
      'downloadUpdate',
      (b) => b.downloadUpdate({ releaseLink: 'https://u' }, 'later'),
      [['downloadUpdate', ['https://u', 'later']]],
    ],
    ['setSettings', (b) => b.setSettings('recent_legacy', 1), [['setSettings', ['recent_legacy', 1]]]],
    ['navigate', (b) => b.navigate('recent'), [['navigate', ['recent']]]],
  ];

  it.each(cases)('%s logs first, then acts', async (_name, call, expected) => {
    const host = installFakeHost(window, {});
    window.hostApp.downloadUpdate = (...args) => {
      host.calls.push({ name: 'downloadUpdate', args });
      return Promise.resolve();
    };
    await call(new HostBridge());
    expect(host.calls.map(({ name, args }) => [name, args])).toEqual(expected);
  });

  it('still acts when the log entry fails', async () => {
    const host = installFakeHost(window, { fail: ['logProjectAction'] });
    await new HostBridge().newProject();
    expect(host.names()).toEqual(['logProjectAction', 'newProject']);
  });

  it('reports a failing action to the caller', async () => {
    installFakeHost(window, { fail: ['newProject'] });
    await expect(new HostBridge().newProject()).rejects.toThrow('newProject failed');
  });

  it('turns a host function that throws into a rejection', async () => {
    window.hostApp = {
      navigate: () => {
        throw new Error('Null reference.');
      },
    };
    await expect(new HostBridge().navigate()).rejects.toThrow('Null reference.');
  });
});

describe('HostBridge.recentActionSupport', () => {
  const pins = ['getPinnedProjects', 'setProjectPinned'];
  const none = { enabled: false, pinsInOneCall: false, restore: false };
  it.each([
    ['no recent actions', [], none],
    ['one pin function and the file manager', ['getPinnedProjects', 'showInFileManager'], none],
    ['pins alone', pins, { ...none, enabled: true }],
    [
      'pins and some of the rest',
      [...pins, 'setProjectsPinned', 'copyProjectPath'],
      { ...none, enabled: true, pinsInOneCall: true },
    ],
    ['every recent action', hostExtensions.recentActions, { enabled: true, pinsInOneCall: true, restore: true }],
  ])('follows the contract for a host with %s', (_, names, support) => {
    window.hostApp = Object.fromEntries(names.map((name) => [name, () => undefined]));
    expect(new HostBridge().recentActionSupport).toEqual(support);
  });
});

describe('HostBridge.setProjectsPinned', () => {
  it('pins and unpins a selection in one host call', async () => {
    const list = ['/a', '/b', '/c'].map((path) => ({ name: path, path }));
    const host = installFakeHost(window, { recentActions: true, answers: { getRecentProjects: list } });
    const bridge = new HostBridge();
    await bridge.setProjectsPinned(new Set(['/c', '/a', '/unknown']), true);
    expect(host.callsOf('setProjectsPinned')).toEqual([[['/c', '/a', '/unknown'], 1]]);
    expect(await bridge.getPinnedProjects()).toEqual(['/c', '/a']);
    await bridge.setProjectsPinned(['/a', '/b'], false);
    expect(await bridge.getPinnedProjects()).toEqual(['/c']);
    expect(host.names().filter((name) => name.startsWith('set'))).toEqual(['setProjectsPinned', 'setProjectsPinned']);
  });
});

describe('HostBridge.getString', () => {
  function bridgeWith(texts, sections) {
    const bridge = new HostBridge();
    bridge.languages = sections ?? [
      { name: 'Recent', resources: Object.entries(texts).map(([id, res]) => ({ id: Number(id), res })) },
    ];
    return bridge;
  }

  it('finds a key by section and index', () => {
    expect(bridgeWith({ 3: 'Last opened' }).getString('recent_sort_last')).toBe('Last opened');
  });

  it('builds its table once per localisation answer', () => {
    const bridge = bridgeWith({ 3: 'Last opened' });
    const resources = bridge.languages[0].resources;
    let reads = 0;
    const counted = resources.map((resource) => ({
      id: resource.id,
      get res() {
        reads += 1;
        return resource.res;
      },
    }));
    bridge.languages = [{ name: 'Recent', resources: counted }];
    for (let i = 0; i < 50; i += 1) {
      expect(bridge.getString('recent_sort_last')).toBe('Last opened');
    }
    expect(reads).toBe(1);
    bridge.languages = [{ name: 'Recent', resources: [{ id: 3, res: 'Zuletzt geöffnet' }] }];
    expect(bridge.getString('recent_sort_last')).toBe('Zuletzt geöffnet');
  });

  it("gives icon buttons a built-in name when the host has none, and the host's text otherwise", () => {
    expect(new HostBridge().getLabel('sidebar_toggle')).toBe('Show or hide the news');
    const bridge = bridgeWith({}, [{ name: 'SideBar', resources: [{ id: 2, res: 'News ein/aus' }] }]);
    expect(bridge.getLabel('sidebar_toggle')).toBe('News ein/aus');
    expect(bridge.getString('sidebar_title')).toBe('');
    expect(bridge.getLabel('sidebar_title')).toBe("What's new");
    // A host whose string tables predate a text: the built-in text, placeholders filled in.
    expect(bridge.getLabel('content_cached_since', '5 minutes ago')).toBe('Showing content from 5 minutes ago');
  });

  it.each([
    ['the section is missing', [{ name: 'Home', resources: [{ id: 3, res: 'x' }] }], 'recent_sort_last'],
    ['the index is missing', [{ name: 'Recent', resources: [{ id: 4, res: 'x' }] }], 'recent_sort_last'],
    ['the key is unknown', [{ name: 'Recent', resources: [{ id: 3, res: 'x' }] }], 'no_such_key'],
    ['the key is an object member name', [{ name: 'Recent', resources: [{ id: 3, res: 'x' }] }], 'toString'],
    ['no localisation arrived', undefined, 'recent_sort_last'],
  ])('is empty when %s', (_label, sections, key) => {
    const bridge = new HostBridge();
    bridge.languages = sections;
    expect(bridge.getString(key)).toBe('');
  });

  it.each([
    ['{0} of {1}', [2, 5], '2 of 5'],
    ['{1} before {0}', [2, 5], '5 before 2'],
    ['{0} and {0}', ['a'], 'a and {0}'],
    ['{0} projects', [], '{0} projects'],
    ['no placeholder', ['x'], 'no placeholder'],
    ['{0}', ['$& and $1'], '$& and $1'],
    ['{0} / {1}', ['{1}', 'b'], '{1} / b'],
  ])('formats %j with %j', (text, args, expected) => {
    expect(bridgeWith({ 22: text }).getString('recent_open_all', ...args)).toBe(expected);
  });

  it('reads the 87 keys of the nine sections, then the display section, in the host order', () => {
    const counts = {};
    for (const name of Object.values(StringKey)) {
      const section = name.slice(0, name.lastIndexOf('_'));
      counts[section] = (counts[section] ?? 0) + 1;
      expect(Number(name.slice(name.lastIndexOf('_') + 1))).toBe(counts[section]);
    }
    expect(counts).toEqual({
      SideBar: 4,
      Loading: 2,
      News: 3,
      NewsCard: 2,
      Learn: 22,
      Update: 8,
      Home: 15,
      ProjectCard: 7,
      Recent: 24,
      Display: 10,
    });
  });
});

describe('HostBridge messages', () => {
  it('calls the listeners of a key in registration order', () => {
    const bridge = new HostBridge();
    const seen = [];
    bridge.registerListener('example@Tower', (type, payload) => seen.push(['first', type, payload]));
    bridge.registerListener('example@Tower', (type, payload) => seen.push(['second', type, payload]));
    bridge.registerListener('home', () => seen.push(['home']));
    expect(bridge.onMessage({ key: 'example@Tower', type: 'success', payload: '' })).toBe(true);
    expect(seen).toEqual([
      ['first', 'success', ''],
      ['second', 'success', ''],
    ]);
  });

  it('drops a message without listeners', () => {
    const bridge = new HostBridge();
    expect(bridge.onMessage({ key: 'news', type: 'reinit', payload: '' })).toBe(false);
    expect(bridge.onMessage(undefined)).toBe(false);
  });

  it('removes one listener and the key with the last one', () => {
    const bridge = new HostBridge();
    const a = vi.fn();
    const b = vi.fn();
    bridge.registerListener('recent', a);
    bridge.registerListener('recent', b);
    bridge.removeListener('recent', a);
    bridge.onMessage({ key: 'recent', type: 'reinit', payload: '' });
    expect(a).not.toHaveBeenCalled();
    expect(b).toHaveBeenCalledWith('reinit', '');
    bridge.removeListener('recent', b);
    expect(bridge.messageListeners.has('recent')).toBe(false);
    bridge.removeListener('unknown', b);
  });

  it('reaches every listener even when one removes itself or throws', () => {
    const bridge = new HostBridge();
    const seen = [];
    const once = () => {
      seen.push('once');
      bridge.removeListener('k', once);
    };
    bridge.registerListener('k', once);
    bridge.registerListener('k', () => {
      throw new Error('broken card');
    });
    bridge.registerListener('k', () => seen.push('last'));
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    bridge.onMessage({ key: 'k', type: 't', payload: '' });
    expect(seen).toEqual(['once', 'last']);
    expect(error).toHaveBeenCalled();
  });
});

describe('HostBridge data sources', () => {
  it('converts recent projects', async () => {
    installFakeHost(window, {
      answers: {
        getRecentProjects: [
          { name: 'A', path: '/a', date: '1700000000', size: '2048', isRecovery: 2, isMissing: 1 },
          { name: 'B', path: '/b', date: '0', size: '0', isRecovery: 0, isMissing: 2 },
        ],
      },
    });
    const { data, map } = new HostBridge().recentProjects;
    const converted = (await data()).map(map);
    expect(converted.map(({ date, size, isRecovery, isMissing }) => ({ date, size, isRecovery, isMissing }))).toEqual([
      { date: 1700000000000, size: 2048, isRecovery: true, isMissing: true },
      { date: 0, size: 0, isRecovery: false, isMissing: false },
    ]);
  });

  it('converts the sizes of example projects', async () => {
    installFakeHost(window, {
      answers: { getExampleProjects: [{ title: 'T', path: '', image: '', size: '31457280' }] },
    });
    const { data, map } = new HostBridge().exampleProjects;
    expect((await data()).map(map)[0].size).toBe(31457280);
  });

  it.each([
    ['seconds as text', '1767323045', 1767323045000],
    ['an empty text', '', undefined],
    ['not a number', 'soon', undefined],
  ])("reads the downloaded file's time from %s", (_label, modified, expected) => {
    const [converted] = [{ title: 'T', path: '/s/T.pln', image: '', size: '1', modified }].map(exampleProjectsMap);
    expect(converted.modified).toBe(expected);
  });

  it('leaves samples without a file time as they are', () => {
    expect(Object.keys(exampleProjectsMap({ title: 'T', path: '', image: '', size: '0' }))).toEqual([
      'title',
      'path',
      'image',
      'size',
    ]);
  });
});
