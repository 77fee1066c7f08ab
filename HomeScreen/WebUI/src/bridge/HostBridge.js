import { fallbackTexts } from './fallbackTexts.js';
import { StringKey } from './StringKey.js';
import { exampleProjectsMap, recentProjectsMap } from './hostDataMaps.js';
import { HostFunction, requiredRecentActions } from './hostFunctions.js';

const emptyVersionInfo = Object.freeze({ pqversion: '', krprodtype: '', krlanguage: '' });

// Replaces the first "{i}" of the template with argument i; all positions are taken from the
// template itself, so an argument that happens to contain "{1}" is never substituted again.
function formatPlaceholders(template, args) {
  const replacements = [];
  args.forEach((arg, index) => {
    const placeholder = `{${index}}`;
    const at = template.indexOf(placeholder);
    if (at >= 0) {
      replacements.push({ at, length: placeholder.length, text: String(arg) });
    }
  });
  replacements.sort((a, b) => a.at - b.at);
  let result = '';
  let from = 0;
  for (const { at, length, text } of replacements) {
    result += template.slice(from, at) + text;
    from = at + length;
  }
  return result + template.slice(from);
}

function buildStringTable(languages) {
  const table = new Map();
  if (!Array.isArray(languages)) {
    return table;
  }
  for (const section of languages) {
    if (!section || !Array.isArray(section.resources)) {
      continue;
    }
    for (const resource of section.resources) {
      if (resource) {
        table.set(`${section.name}_${resource.id}`, resource.res);
      }
    }
  }
  return table;
}

// The one client of window.hostApp: logs before actions, caches answers that do not change while
// the document lives, falls back to harmless defaults for absent host functions and receives the
// host's messages.
export class HostBridge {
  languages = undefined;
  messageListeners = new Map();
  strapiUri = undefined;
  isSidePanelVisibleResponse = true;
  isAccordionVisibleResponses = new Map();
  planoraVersionInfo = undefined;

  builtTable = undefined;

  get hostApp() {
    const hostApp = typeof window === 'undefined' ? undefined : window.hostApp;
    return hostApp !== null && typeof hostApp === 'object' ? hostApp : {};
  }

  get isHostApp() {
    return Object.keys(this.hostApp).length > 0;
  }

  has(name) {
    return typeof this.hostApp[name] === 'function';
  }

  // Calls a host function if it exists; always gives a promise (undefined when it is absent) and
  // never throws synchronously, so callers can chain a log entry and its action in order.
  call(name, ...args) {
    const hostApp = this.hostApp;
    if (typeof hostApp[name] !== 'function') {
      return Promise.resolve(undefined);
    }
    try {
      return Promise.resolve(hostApp[name](...args));
    } catch (error) {
      return Promise.reject(error);
    }
  }

  // The log entry is posted first; its failure must not stop the action or surface as an
  // unhandled rejection.
  logThen(logName, logArgs, actionName, actionArgs) {
    this.call(logName, ...logArgs).catch(() => {});
    return this.call(actionName, ...actionArgs).then(() => undefined);
  }

  async openInBrowser(url) {
    await this.call(HostFunction.openInBrowser, url);
  }

  openNews(id, title, position, link) {
    return this.logThen(HostFunction.logOpenNews, [id, title, position], HostFunction.openNews, [link]);
  }

  openOnlineCourse(id, title, url) {
    return this.logThen(HostFunction.logOpenOnlineCourse, [id, title], HostFunction.openOnlineCourse, [url]);
  }

  discoverMoreOnlineCourses() {
    return this.logThen(HostFunction.logDiscoverMoreOnlineCourses, [], HostFunction.discoverMoreOnlineCourses, []);
  }

  discoverMoreSampleProjects() {
    return this.logThen(HostFunction.logDiscoverMoreSampleProjects, [], HostFunction.discoverMoreSampleProjects, []);
  }

  async getLocalization() {
    if (this.languages === undefined) {
      const answer = await this.call(HostFunction.getLocalization);
      if (answer !== null && answer !== undefined && this.languages === undefined) {
        this.languages = answer;
      }
    }
    return this.languages ?? [];
  }

  getString(key, ...args) {
    const name = Object.hasOwn(StringKey, key) ? StringKey[key] : undefined;
    const text = name === undefined ? undefined : this.stringTable().get(name);
    if (typeof text !== 'string') {
      return '';
    }
    return formatPlaceholders(text, args);
  }

  // The table is built once per localisation answer, not on every look-up.
  stringTable() {
    if (!this.builtTable || this.builtTable.languages !== this.languages) {
      this.builtTable = { languages: this.languages, table: buildStringTable(this.languages) };
    }
    return this.builtTable.table;
  }

  // getString for names of controls: the built-in English text when the host delivered none.
  getLabel(key, ...args) {
    const text = this.getString(key, ...args);
    if (text) {
      return text;
    }
    return Object.hasOwn(fallbackTexts, key) ? formatPlaceholders(fallbackTexts[key], args) : '';
  }

  onMessage(message) {
    const listeners = this.messageListeners.get(message?.key);
    if (!listeners || listeners.length === 0) {
      return false;
    }
    // A copy, so that a listener that removes itself does not make the next one miss the message.
    for (const listener of [...listeners]) {
      try {
        listener(message.type, message.payload);
      } catch (error) {
        console.error('Message listener failed:', error);
      }
    }
    return true;
  }

  registerListener(key, listener) {
    const listeners = this.messageListeners.get(key);
    if (listeners) {
      listeners.push(listener);
    } else {
      this.messageListeners.set(key, [listener]);
    }
  }

  removeListener(key, listener) {
    const listeners = this.messageListeners.get(key);
    if (!listeners) {
      return;
    }
    const index = listeners.indexOf(listener);
    if (index >= 0) {
      listeners.splice(index, 1);
    }
    if (listeners.length === 0) {
      this.messageListeners.delete(key);
    }
  }

  // `size`: the bytes the sample's file record names; the host fails a file of another size.
  downloadExample(url, key, thumbnail, id, title, size) {
    const args = Number.isSafeInteger(size) && size > 0 ? [url, key, thumbnail, size] : [url, key, thumbnail];
    return this.logThen(HostFunction.logSampleProjectDownload, [id, title], HostFunction.downloadFile, args);
  }

  async cancelExample(key) {
    await this.call(HostFunction.cancelDownloadFile, key);
  }

  // Has the host speak `text` to the screen reader itself ("polite" waits for what is being
  // said, "assertive" interrupts): live regions reach no screen reader in some engines. Nothing
  // when the host lacks it; never fails.
  announce(text, politeness = 'polite') {
    if (typeof text !== 'string' || text === '' || !this.has(HostFunction.announce)) {
      return;
    }
    this.call(HostFunction.announce, text, politeness === 'assertive' ? 'assertive' : 'polite').catch((error) =>
      console.warn('announce failed:', error),
    );
  }

  async removeRecent(path) {
    await this.call(HostFunction.removeRecent, path);
  }

  // Which recent actions the host offers, decided by the contract alone: none without every
  // function it requires (pins), and of the rest only what the host has.
  get recentActionSupport() {
    if (!requiredRecentActions.every((name) => this.has(name))) {
      return { enabled: false, pinsInOneCall: false, restore: false };
    }
    return {
      enabled: true,
      pinsInOneCall: this.has(HostFunction.setProjectsPinned),
      restore: this.has(HostFunction.restoreRecent),
    };
  }

  async getPinnedProjects() {
    const answer = await this.call(HostFunction.getPinnedProjects);
    return Array.isArray(answer) ? answer.filter((path) => typeof path === 'string') : [];
  }

  async setProjectPinned(path, pinned) {
    await this.call(HostFunction.setProjectPinned, path, pinned ? 1 : 0);
  }

  // A selection in one call: the host takes its lock, writes and reloads the page once.
  async setProjectsPinned(paths, pinned) {
    await this.call(HostFunction.setProjectsPinned, [...paths], pinned ? 1 : 0);
  }

  // [{ path, state: 'missing' | 'unreachable' }] from the host's last check.
  async getUnavailableProjects() {
    const answer = await this.call(HostFunction.getUnavailableProjects);
    return Array.isArray(answer)
      ? answer.filter((entry) => entry && typeof entry.path === 'string' && typeof entry.state === 'string')
      : [];
  }

  async restoreRecent(paths) {
    await this.call(HostFunction.restoreRecent, paths);
  }

  newProject() {
    return this.logThen(HostFunction.logProjectAction, ['NewProject'], HostFunction.newProject, []);
  }

  openExistingProject(projects) {
    return this.logThen(HostFunction.logProjectAction, ['OpenProject'], HostFunction.openExistingProject, [projects]);
  }

  openProject() {
    return this.logThen(HostFunction.logProjectAction, ['BrowseProject'], HostFunction.openProject, []);
  }

  openSyncoraProject() {
    return this.logThen(HostFunction.logProjectAction, ['JoinSyncoraProject'], HostFunction.openSyncoraProject, []);
  }

  async getSettings(key, defaultValue) {
    const answer = await this.call(HostFunction.getSettings, key);
    return answer ?? defaultValue;
  }

  async setSettings(key, value) {
    await this.call(HostFunction.setSettings, key, value);
  }

  async getStrapiUri() {
    if (this.strapiUri !== undefined) {
      return this.strapiUri;
    }
    if (!this.has(HostFunction.getCMSHostUrl)) {
      return '';
    }
    let answer;
    try {
      answer = await this.call(HostFunction.getCMSHostUrl);
    } catch (error) {
      // Not kept: a later call asks again, as for an empty answer.
      console.warn('getCMSHostUrl failed:', error);
      return '';
    }
    if (this.strapiUri === undefined) {
      this.strapiUri = typeof answer === 'string' ? answer : String(answer ?? '');
    }
    return this.strapiUri;
  }

  async downloadUpdate(update, target) {
    await this.call('downloadUpdate', update?.releaseLink, target);
  }

  async openExampleProject(title) {
    await this.call(HostFunction.openExampleProject, title);
  }

  async navigate(target) {
    await this.call(HostFunction.navigate, target);
  }

  async isAccordionVisible(name) {
    if (!name || !this.has(HostFunction.isAccordionVisible)) {
      return true;
    }
    if (!this.isAccordionVisibleResponses.has(name)) {
      const answer = await this.call(HostFunction.isAccordionVisible, name);
      this.isAccordionVisibleResponses.set(name, answer);
    }
    return this.isAccordionVisibleResponses.get(name) === 1;
  }

  async isSidePanelVisible() {
    const answer = this.has(HostFunction.isSidePanelVisible) ? await this.call(HostFunction.isSidePanelVisible) : 1;
    this.isSidePanelVisibleResponse = answer === 1;
    return this.isSidePanelVisibleResponse;
  }

  async isNewProjectButtonVisible() {
    const answer = this.has(HostFunction.isNewProjectButtonVisible)
      ? await this.call(HostFunction.isNewProjectButtonVisible)
      : 1;
    return answer === 1;
  }

  async isOpenProjectButtonVisible() {
    const answer = this.has(HostFunction.isOpenProjectButtonVisible)
      ? await this.call(HostFunction.isOpenProjectButtonVisible)
      : 1;
    return answer === 1;
  }

  // The host's presentation-mode setting: true or false, undefined when the host has none.
  async isPresentationMode() {
    if (!this.has(HostFunction.isPresentationMode)) {
      return undefined;
    }
    return (await this.call(HostFunction.isPresentationMode)) === 1;
  }

  async getPlanoraVersionInfo() {
    if (this.planoraVersionInfo === undefined) {
      const answer = await this.call(HostFunction.getPlanoraVersionInfo);
      if (answer !== null && typeof answer === 'object' && this.planoraVersionInfo === undefined) {
        this.planoraVersionInfo = answer;
      }
    }
    return this.planoraVersionInfo ?? { ...emptyVersionInfo };
  }

  // Data sources for useHostData: a loader (or a ready value when the host lacks the function)
  // and the conversion applied to each item of the answer.
  get recentProjects() {
    return this.listSource(HostFunction.getRecentProjects, recentProjectsMap);
  }

  get exampleProjects() {
    return this.listSource(HostFunction.getExampleProjects, exampleProjectsMap);
  }

  get updates() {
    return this.listSource('getUpdates', undefined);
  }

  listSource(name, map) {
    return { data: this.has(name) ? () => this.call(name) : [], map };
  }
}

export const hostBridge = new HostBridge();
