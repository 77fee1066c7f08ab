// The records of a server or host answer that a card can show: objects with a text title. Any
// other answer than a list has none.
export function titledRecords(answer) {
  return Array.isArray(answer)
    ? answer.filter((record) => record !== null && typeof record === 'object' && typeof record.title === 'string')
    : [];
}
