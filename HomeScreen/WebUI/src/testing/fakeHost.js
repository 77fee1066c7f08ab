import { hostExtensions, pageExtensions } from '../bridge/hostFunctions.js';

// The function tables the scripted host publishes, from the page-host contract.
export const fakeHostContract = { extensions: hostExtensions, routes: pageExtensions };

// A scripted stand-in for the host's `hostApp`: every function the host's extensions publish,
// each recording its calls and answering from `options`. installScriptedHost is self-contained
// (no imports, no outer names: the tables come as `contract`), so that end-to-end tests can
// inject it into a page before the page's own scripts; installFakeHost gives it the contract.
//
// options:
//   answers  { name: value }      the resolved value of a function (cloned per call);
//                                 isAccordionVisible may be a number or { accordionName: number }
//   omit     [name]               functions the host does not have
//   fail     [name]               functions whose promise is rejected
//   delays   { name: ms }          functions that answer only after that long (a busy host)
//   settings { key: 0 | 1 }       the two project-opening options (getSettings/setSettings)
//   only     [name]               publish only these functions
//   route    'home' | 'recent' | 'learn' | 'news'
//   recentActions true            the host offers its further recent-list actions (pins, file
//                                 manager, clipboard, availability, undo); pins in `pinned`
//   pinned   [path]               the pinned projects, first pinned first
//   announce true                 the host speaks announcements itself (`announce(text,
//                                 politeness)`), also where the route's functions lack it; what
//                                 it is told is kept in `announcements`
//   persist  'key'                 with recentActions: the recent list and the pins outlive a
//                                 reload of the page (kept in the page's sessionStorage under key)
// With `route` the host publishes exactly the functions the real page of that route gets, in its
// order; without it every function of every extension.
export function installFakeHost(target, options = {}) {
  return installScriptedHost(target, options, fakeHostContract);
}

export function installScriptedHost(target, options, contract) {
  // Each extension's functions in its table order and the extensions of each page, as the
  // contract declares them.
  const extensions = contract.extensions;
  const routes = contract.routes;
  if (options.route !== undefined && !Object.prototype.hasOwnProperty.call(routes, options.route)) {
    throw new Error(`Unknown route for the fake host: ${options.route}`);
  }
  // The further actions come right after the recent list's own functions, where the host adds them.
  const withActions = (groups) =>
    options.recentActions
      ? groups.flatMap((name) => (name === 'recentProjects' ? [name, 'recentActions'] : [name]))
      : groups;
  const allNames = withActions([
    'general',
    'projectOperations',
    'recentProjects',
    'samples',
    'logging',
    'product',
    'news',
  ]).flatMap((name) => extensions[name]);
  const names =
    options.route === undefined ? allNames : withActions(routes[options.route]).flatMap((name) => extensions[name]);
  const answers = options.answers || {};
  const omit = new Set(options.omit || []);
  const fail = new Set(options.fail || []);
  const delays = options.delays || {};
  const only = options.only ? new Set(options.only) : null;
  const settings = { recent_legacy: 0, recent_archive: 0, ...(options.settings || {}) };
  const calls = [];
  const announcements = [];
  // With the further actions the host keeps a live list: removals take entries out (remembered
  // for restoreRecent), pins follow it.
  const storage = options.recentActions && options.persist && target.sessionStorage ? target.sessionStorage : null;
  const stored = storage ? JSON.parse(storage.getItem(options.persist) || 'null') : null;
  const pinned = stored ? stored.pinned : [...(options.pinned || [])];
  const recentList = stored ? stored.list : JSON.parse(JSON.stringify(answers.getRecentProjects || []));
  const removedEntries = [];
  const save = () => storage && storage.setItem(options.persist, JSON.stringify({ pinned, list: recentList }));

  const optionKey = (key) => {
    if (key !== 'recent_legacy' && key !== 'recent_archive') {
      throw new Error('Invalid Project Opening Option!');
    }
    return key;
  };
  const computed = {
    getSettings: (key) => settings[optionKey(key)],
    setSettings: (key, value) => {
      settings[optionKey(key)] = Number(value) !== 0 ? 1 : 0;
    },
    getPinnedProjects: () => pinned,
    setProjectPinned: (path, flag) => computed.setProjectsPinned([path], flag),
    setProjectsPinned: (paths, flag) => {
      for (const path of paths) {
        const index = pinned.indexOf(path);
        if (Number(flag) !== 0 && index < 0 && recentList.some((entry) => entry.path === path)) {
          pinned.push(path);
        } else if (Number(flag) === 0 && index >= 0) {
          pinned.splice(index, 1);
        }
      }
      save();
    },
    restoreRecent: (paths) => {
      for (let i = removedEntries.length - 1; i >= 0; i -= 1) {
        const removed = removedEntries[i];
        if (paths.includes(removed.entry.path)) {
          recentList.splice(Math.min(removed.index, recentList.length), 0, removed.entry);
          if (removed.pinIndex >= 0) {
            pinned.splice(Math.min(removed.pinIndex, pinned.length), 0, removed.entry.path);
          }
          removedEntries.splice(i, 1);
        }
      }
      save();
    },
    getUnavailableProjects: () => answers.getUnavailableProjects || [],
    announce: (text, politeness) => {
      announcements.push({ text, politeness });
    },
    // The host reads a stored setting: off unless told otherwise.
    isPresentationMode: () => answers.isPresentationMode ?? 0,
    isAccordionVisible: (name) => {
      const answer = answers.isAccordionVisible;
      if (answer !== null && typeof answer === 'object') {
        return Object.prototype.hasOwnProperty.call(answer, name) ? answer[name] : 1;
      }
      return answer === undefined ? 1 : answer;
    },
  };
  // The real bridge hands over converted copies, never the host's own objects.
  const copy = (value) => (value === undefined ? undefined : JSON.parse(JSON.stringify(value)));

  if (options.recentActions) {
    computed.getRecentProjects = () => recentList;
    computed.removeRecent = (path) => {
      const index = recentList.findIndex((entry) => entry.path === path);
      if (index >= 0) {
        const pinIndex = pinned.indexOf(path);
        removedEntries.push({ entry: recentList[index], index, pinIndex });
        recentList.splice(index, 1);
        if (pinIndex >= 0) {
          pinned.splice(pinIndex, 1);
        }
        save();
      }
    };
  }

  const hostApp = {};
  for (const name of names) {
    if (omit.has(name) || (only && !only.has(name))) {
      continue;
    }
    hostApp[name] = (...args) => {
      calls.push({ name, args: copy(args) });
      if (fail.has(name)) {
        return Promise.reject(new Error(`${name} failed`));
      }
      let answered;
      try {
        const answer = Object.prototype.hasOwnProperty.call(computed, name) ? computed[name](...args) : answers[name];
        answered = Promise.resolve(copy(answer));
      } catch (error) {
        answered = Promise.reject(error);
      }
      const delay = delays[name];
      return delay ? new Promise((resolve) => setTimeout(resolve, delay)).then(() => answered) : answered;
    };
  }

  // The announcer records what it is told; `announce: true` publishes it where the route's
  // functions do not include it.
  if (options.announce && !hostApp.announce && !omit.has('announce')) {
    hostApp.announce = (...args) => {
      calls.push({ name: 'announce', args: copy(args) });
      return Promise.resolve(computed.announce(...args));
    };
  }

  const controller = {
    hostApp,
    calls,
    announcements,
    settings,
    pinned,
    names: () => calls.map((call) => call.name),
    callsOf: (name) => calls.filter((call) => call.name === name).map((call) => call.args),
    clearCalls: () => {
      calls.length = 0;
    },
    // Delivers a host message the way the host does: by calling the page's onMessage.
    push: (message) => target.onMessage(message),
  };
  target.hostApp = hostApp;
  target.fakeHost = controller;
  return controller;
}

// The function names, in order, that the fake host publishes for `route`.
export function fakeHostFunctionNames(route, options = {}) {
  return Object.keys(installFakeHost({}, { ...options, route }).hostApp);
}
