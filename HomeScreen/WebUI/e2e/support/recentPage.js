import { fixtureAnswers } from '../../src/testing/fixtures.js';
import { documentUrl, fakeHostScript, hostOptionsFor } from './browser.js';

// Where the first project shows, by the view the page was left in ('home': the Home page's cards).
const firstProject = {
  grid: '#grid-recent-files [role="gridcell"]',
  list: '#list-recent-files tbody tr[data-path]',
  home: '#recent-project-card [data-path]',
};

// Opens `route` with `projects` as the host's recent list, the Recent page left in `view`, and
// waits for the first project. The other options go to the scripted host.
export async function openRecentProjects(context, projects, { route = '/recent', view = 'grid', ...hostOptions } = {}) {
  const page = await context.newPage();
  await page.addInitScript((mode) => localStorage.setItem('recent-container-type', mode), view);
  const options = { answers: fixtureAnswers({ getRecentProjects: projects }), ...hostOptions };
  await page.addInitScript({ content: fakeHostScript(hostOptionsFor(route, options)) });
  await page.goto(documentUrl(route));
  await page.waitForFunction(() => window.isInitialized === true);
  if (projects.length > 0) {
    await page.waitForSelector(firstProject[view]);
  }
  return page;
}
