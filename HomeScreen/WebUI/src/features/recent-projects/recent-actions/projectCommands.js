import { HostFunction } from '../../../bridge/hostFunctions.js';

// The recent actions that run one host function on one project: the "⋯" menu's entries, in menu
// order, and their keys on a focused card or row (Ctrl or ⌘ + Shift + `shortcut`). Each is offered
// where the host has its function; `appliesTo` leaves it out for projects it cannot serve.
export const projectCommands = Object.freeze([
  {
    key: 'file-manager',
    text: 'Show in file manager',
    shortcut: 'e',
    hostFunction: HostFunction.showInFileManager,
    failure: 'The file manager could not be opened:',
    appliesTo: (project) => !project.isMissing,
  },
  {
    key: 'copy-path',
    text: 'Copy path',
    shortcut: 'c',
    hostFunction: HostFunction.copyProjectPath,
    failure: 'The path could not be copied:',
    appliesTo: () => true,
  },
]);

// The commands among `commands` that serve `project`.
export function commandsFor(project, commands) {
  return commands.filter((command) => command.appliesTo(project));
}
