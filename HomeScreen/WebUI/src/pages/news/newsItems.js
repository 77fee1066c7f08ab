// The news items of an answer that a card can show (an object with a title).
export function newsItems(answer) {
  return Array.isArray(answer)
    ? answer.filter((item) => item !== null && typeof item === 'object' && typeof item.title === 'string')
    : [];
}

export function newsKey(item, index) {
  return typeof item.link === 'string' && item.link ? item.link : `news-${item.id ?? index}`;
}
