import { StringKey } from '../bridge/StringKey.js';

// English texts for every string key, as a host would deliver them.
export const fixtureTexts = {
  sidebar_title: "What's new",
  sidebar_toggle: 'Show or hide the news',
  sidebar_img: 'News',
  sidebar_view_all: 'View all news',
  loading_default_error: 'Something went wrong while loading.',
  loading_default_loading: 'Loading',
  news_fallback_try_again: 'Try again',
  news_fallback_title: 'News could not be loaded',
  news_fallback_description: 'Check your connection and try again.',
  news_card_new: 'New',
  news_card_more: 'Read more',
  learn_examples_title: 'Example projects',
  learn_examples_more_title: 'More examples',
  learn_examples_more_description: 'Find more example projects on the web.',
  learn_courses_title: 'Online courses',
  learn_course_card_more: 'Open course',
  learn_courses_more_title: 'More courses',
  learn_courses_more_description: 'Find more online courses on the web.',
  learn_learn_profile_skills: 'Skill level',
  learn_learn_profile_skills_expert: 'Expert',
  learn_learn_profile_skills_beginner: 'Beginner',
  learn_learn_profile_interests: 'Interests',
  topic_modelling: 'Modelling',
  topic_documentation: 'Documentation',
  topic_visualization: 'Visualization',
  topic_coordination_collaboration: 'Coordination and collaboration',
  topic_bim_management: 'BIM management',
  examples_no_projects: 'No example projects are available.',
  online_courses_no_projects: 'No online courses are available.',
  learn_fallback_title: 'Learning content could not be loaded',
  learn_fallback_description: 'Check your connection and try again.',
  project_card_open: 'Open',
  project_card_downloaded: 'Downloaded',
  update_schedule: 'Schedule',
  update_install: 'Install',
  update_release_date: 'Released on {0}',
  update_title: 'Update available',
  update_release_notes: 'Release notes',
  update_downloading: 'Downloading',
  update_downloaded: 'Downloaded',
  update_install_try_again: 'Try again',
  home_update_title: 'Updates',
  home_recent_title: 'Recent projects',
  home_recent_more_title: 'All recent projects',
  home_examples_title: 'Example projects',
  home_examples_more_title: 'More examples',
  home_examples_more_description: 'Find more example projects on the web.',
  home_project_buttons_title: 'Start',
  home_project_buttons_new_title: 'New project',
  home_project_buttons_new_description: 'Start a project from a template.',
  home_project_buttons_open_title: 'Browse for a project',
  home_project_buttons_open_description: 'Open a project file on this computer.',
  home_project_buttons_syncora_title: 'Join a shared project',
  home_project_buttons_syncora_description: 'Work with your team on a shared project.',
  home_examples_try_again: 'Try again',
  try_again: 'Try again',
  project_card_download: 'Download',
  project_card_downloading: 'Downloading',
  project_card_cancel_download: 'Cancel download',
  project_card_failed: 'Failed',
  project_card_try_again: 'Try again',
  project_card_success: 'Downloaded',
  project_card_download_failed: 'Download failed',
  recent_filter: 'Filter projects',
  recent_sort: 'Sort by',
  recent_sort_last: 'Last opened',
  recent_sort_last_desc: 'Oldest first',
  recent_sort_name: 'Name',
  recent_sort_name_desc: 'Name, A to Z',
  recent_sort_size: 'Size',
  recent_sort_size_desc: 'Smallest first',
  recent_table_name: 'Name',
  recent_table_type: 'Type',
  recent_table_size: 'Size',
  recent_table_last: 'Last opened',
  recent_sort_type: 'Type',
  recent_sort_type_desc: 'Type, Z to A',
  recent_no_projects: 'You have no recent projects yet.',
  recent_settings_legacy_title: 'Older projects',
  recent_settings_legacy_checkbox: 'Open older projects without asking',
  recent_settings_archive_title: 'Archives',
  recent_settings_archive_checkbox: 'Open archives without asking',
  recovery_file: 'Recovery file',
  recent_open_project: 'Open',
  recent_open_all: 'Open {0} projects',
  recent_is_missing_not_available: 'Not available',
  recent_is_missing_not_available_capital: 'NOT AVAILABLE',
  content_cached_since: 'Showing content from {0}',
  content_cached: 'Showing saved content',
  project_card_update_available: 'Update available',
  presentation_mode: 'Presentation mode',
  presentation_mode_description: 'Hide project names and pictures',
  presentation_mode_on: 'Presentation mode is on',
  presentation_mode_off: 'Presentation mode is off',
  presentation_project: 'Project {0}',
  recent_unreachable: 'Unreachable',
  recent_pinned: 'Pinned',
};

// The answer of "getLocalization": sections in the host's order, ids 1..n within each.
export function buildLocalization(texts = fixtureTexts) {
  const sections = [];
  for (const [key, name] of Object.entries(StringKey)) {
    const cut = name.lastIndexOf('_');
    const sectionName = name.slice(0, cut);
    let section = sections.find((entry) => entry.name === sectionName);
    if (!section) {
      section = { name: sectionName, resources: [] };
      sections.push(section);
    }
    section.resources.push({ id: Number(name.slice(cut + 1)), res: texts[key] ?? '' });
  }
  return sections;
}

export const fixtureVersionInfo = { pqversion: 'pq27', krprodtype: 'full', krlanguage: 'int' };

export const fixtureRecentProjects = [
  {
    name: 'Riverside Library',
    path: '/home/user/Projects/Riverside Library.pln',
    date: '1717400000',
    thumbnail: '',
    size: '52428800',
    type: 'Project',
    isRecovery: 0,
    isMissing: 0,
    planImages: [],
    metadata: [{ Client: 'City of Linz' }],
  },
  {
    name: 'Harbour Offices',
    path: '/home/user/Projects/Harbour Offices.pln',
    date: '1717300000',
    thumbnail: '',
    size: '10485760',
    type: 'Project',
    isRecovery: 1,
    isMissing: 0,
    planImages: [],
    metadata: [],
  },
  {
    name: 'Old Mill',
    path: '/mnt/share/Old Mill.pln',
    date: '1710000000',
    thumbnail: '',
    size: '2048',
    type: 'Archive',
    isRecovery: 0,
    isMissing: 1,
    planImages: [],
    metadata: [],
  },
];

export const fixtureExampleProjects = [
  { title: 'Family House', path: '/home/user/Samples/Family House.pln', image: '', size: '31457280' },
];

// Answers of the content server, by collection path.
export const fixtureContent = {
  news: [
    {
      id: 1,
      title: 'Version 27 is here',
      description: 'See what is new.',
      image: '',
      link: 'https://news.example/27',
      isNew: true,
    },
    {
      id: 2,
      title: 'Tips for large sites',
      description: 'Work faster on big projects.',
      image: '',
      link: 'https://news.example/tips',
      isNew: false,
    },
  ],
  'news/sidebar': [
    {
      id: 1,
      title: 'Version 27 is here',
      description: 'See what is new.',
      image: '',
      link: 'https://news.example/27',
      isNew: true,
    },
  ],
  // "skill" and "topics" are what the fixture server filters by.
  'online-courses': [
    {
      id: 11,
      title: 'Modelling basics',
      description: 'Walls, slabs and roofs.',
      image_url: '',
      open_url: 'https://learn.example/basics',
      skill: 'beginner',
      topics: 'modelling',
    },
    {
      id: 12,
      title: 'Advanced modelling',
      description: 'Complex shapes and profiles.',
      image_url: '',
      open_url: 'https://learn.example/advanced-modelling',
      skill: 'expert',
      topics: 'modelling',
    },
    {
      id: 13,
      title: 'First drawings',
      description: 'Plans, sections and layouts.',
      image_url: '',
      open_url: 'https://learn.example/drawings',
      skill: 'beginner',
      topics: 'documentation',
    },
    {
      id: 14,
      title: 'Documentation standards',
      description: 'Templates for large offices.',
      image_url: '',
      open_url: 'https://learn.example/standards',
      skill: 'expert',
      topics: 'documentation',
    },
  ],
  'sample-projects': [
    {
      _id: 21,
      title: 'Office Tower',
      size: 1024,
      thumbnail: { url: '/uploads/office.png' },
      SampleFile: [{ uploaded_file: { url: '/uploads/office.zip', size: 73400320 } }],
    },
  ],
};

// Answers for the scripted fake host; `overrides` replaces single answers.
export function fixtureAnswers(overrides = {}) {
  return {
    getLocalization: buildLocalization(),
    getPlanoraVersionInfo: fixtureVersionInfo,
    getCMSHostUrl: '',
    isSidePanelVisible: 1,
    isNewProjectButtonVisible: 1,
    isOpenProjectButtonVisible: 1,
    isAccordionVisible: 1,
    getRecentProjects: fixtureRecentProjects,
    getExampleProjects: fixtureExampleProjects,
    ...overrides,
  };
}
