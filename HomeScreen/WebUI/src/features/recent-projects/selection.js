// Selection rules of the Home and Recent pages. The selection is a list of project paths in
// selection order, without duplicates; missing projects never enter it.

function withoutMissing(paths, byPath) {
  return paths.filter((path) => byPath.get(path) && !byPath.get(path).isMissing);
}

function union(first, second) {
  const seen = new Set(first);
  return [...first, ...second.filter((path) => !seen.has(path))];
}

function toggle(selection, path) {
  return selection.includes(path) ? selection.filter((other) => other !== path) : [...selection, path];
}

// The range from the anchor to the project in displayed order, both ends included, starting at
// the anchor.
function range(displayed, fromPath, toPath) {
  const from = displayed.findIndex((project) => project.path === fromPath);
  const to = displayed.findIndex((project) => project.path === toPath);
  if (from < 0 || to < 0) {
    return undefined;
  }
  const step = from <= to ? 1 : -1;
  const paths = [];
  for (let index = from; index !== to + step; index += step) {
    paths.push(displayed[index].path);
  }
  return paths;
}

// state: { selection, anchor }; click: { path, ctrl, shift, checkbox }; page: "home" | "recent".
export function selectOnClick(state, click, displayed, page = 'recent') {
  const byPath = new Map(displayed.map((project) => [project.path, project]));
  const ctrl = click.ctrl || click.checkbox;
  let next;
  if (page === 'home') {
    next = { anchor: state.anchor, selection: ctrl ? toggle(state.selection, click.path) : [click.path] };
  } else if (ctrl && !click.shift) {
    next = { anchor: click.path, selection: toggle(state.selection, click.path) };
  } else if (click.shift && state.anchor !== undefined && state.anchor !== null) {
    const paths = range(displayed, state.anchor, click.path);
    next =
      paths === undefined
        ? { anchor: click.path, selection: [click.path] }
        : { anchor: state.anchor, selection: ctrl ? union(state.selection, paths) : paths };
  } else {
    next = { anchor: click.path, selection: [click.path] };
  }
  return { anchor: next.anchor, selection: withoutMissing(next.selection, byPath) };
}

// Shift with an arrow key from the project at `fromPath` to the one at `toPath`, as in a file
// manager: from a selected project the range grows from the anchor; from one that is not selected
// yet the range starts anew at it, so that both it and the next are selected.
export function extendByKey(state, fromPath, toPath, displayed) {
  const anchorShown = displayed.some((project) => project.path === state.anchor);
  const anchor = state.selection.includes(fromPath) && anchorShown ? state.anchor : fromPath;
  return selectOnClick({ ...state, anchor }, { path: toPath, shift: true }, displayed);
}

// The table header's box: ticked selects every displayed project that is not missing.
export function selectAll(displayed) {
  return displayed.filter((project) => !project.isMissing).map((project) => project.path);
}

// "all", "some" or "none" of the displayed projects that are not missing.
export function headerState(displayed, selection) {
  const selectable = displayed.filter((project) => !project.isMissing);
  const chosen = new Set(selection);
  const count = selectable.filter((project) => chosen.has(project.path)).length;
  if (count === 0) {
    return 'none';
  }
  return count === selectable.length ? 'all' : 'some';
}

// The selected projects of the current list, in selection order; paths the list no longer holds,
// and projects that became missing, drop out.
export function selectedProjects(selection, projects) {
  const byPath = new Map(projects.map((project) => [project.path, project]));
  return selection.map((path) => byPath.get(path)).filter((project) => project && !project.isMissing);
}
