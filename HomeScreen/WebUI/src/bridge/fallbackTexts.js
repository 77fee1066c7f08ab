// English names for controls that show only an icon, for when the host delivers no strings: a
// screen reader must still be able to tell what the button does. The card and retry buttons use
// them too, so that no button is ever nameless.
export const fallbackTexts = Object.freeze({
  sidebar_title: "What's new",
  sidebar_toggle: 'Show or hide the news',
  sidebar_view_all: 'View all news',
  news_fallback_try_again: 'Try again',
  news_card_more: 'Read more',
  learn_course_card_more: 'Open course',
  learn_courses_more_title: 'More online courses',
  learn_examples_more_title: 'More example projects',
  try_again: 'Try again',
  project_card_download: 'Download',
  project_card_downloading: 'Downloading',
  project_card_cancel_download: 'Cancel download',
  project_card_try_again: 'Try again',
  project_card_download_failed: 'Download failed',
  project_card_open: 'Open',
  // Newer than the host's string tables: a host whose resources lack them still shows these.
  content_cached_since: 'Showing content from {0}',
  content_cached: 'Showing saved content',
  project_card_update_available: 'Update available',
  presentation_mode: 'Presentation mode',
  presentation_mode_description: 'Hide project names and pictures on a shared screen',
  presentation_mode_on: 'Presentation mode is on: project names and pictures are hidden',
  presentation_mode_off: 'Presentation mode is off',
  presentation_project: 'Project {0}',
  recent_unreachable: 'Unreachable',
  recent_pinned: 'Pinned',
  // Parts of a recent project's accessible name.
  recovery_file: 'Recovery copy',
  recent_is_missing_not_available: 'missing or not available',
});
