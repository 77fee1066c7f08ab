export function newsKey(item, index) {
  return typeof item.link === 'string' && item.link ? item.link : `news-${item.id ?? index}`;
}
