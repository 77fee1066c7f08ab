// macOS as desktop browsers name it: "Macintosh" or "Mac OS X" (older PowerPC ones "Mac_PowerPC").
// iPhones, iPads and iPods say "like Mac OS X" too and are not macOS; an iPad asking for desktop
// sites says "Macintosh" and counts as one, as it shows files the way a Mac does.
const mobileApple = /\b(iPhone|iPad|iPod)\b/i;
const mac = /\b(Macintosh|Mac OS X|Mac_PowerPC)\b/i;

export function isMacUserAgent(userAgent) {
  const text = typeof userAgent === 'string' ? userAgent : '';
  return mac.test(text) && !mobileApple.test(text);
}
