// English names for controls that show only an icon, for when the host delivers no strings: a
// screen reader must still be able to tell what the button does.
export const fallbackTexts = Object.freeze({
  sidebar_title: "What's new",
  sidebar_toggle: 'Show or hide the news',
});
