const minute = 60;
const hour = 60 * minute;
const day = 24 * hour;

function browserLocale() {
  return typeof navigator !== 'undefined' && navigator.language ? navigator.language : 'en';
}

// How long ago `then` was, in the largest whole unit of seconds, minutes, hours and days, in the
// browser's locale ("5 minutes ago", "yesterday"). A time in the future (a clock set back) counts
// as one second ago.
export function relativeTimeText(then, now = Date.now(), locale = browserLocale()) {
  const seconds = Math.max(1, Math.floor((now - then) / 1000));
  let format;
  try {
    format = new Intl.RelativeTimeFormat(locale, { numeric: 'auto' });
  } catch {
    format = new Intl.RelativeTimeFormat('en', { numeric: 'auto' });
  }
  if (seconds < minute) {
    return format.format(-seconds, 'second');
  }
  if (seconds < hour) {
    return format.format(-Math.floor(seconds / minute), 'minute');
  }
  if (seconds < day) {
    return format.format(-Math.floor(seconds / hour), 'hour');
  }
  return format.format(-Math.floor(seconds / day), 'day');
}
