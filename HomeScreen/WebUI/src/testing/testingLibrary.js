// Preact's Testing Library under the name the tests import (the build aliases
// "@testing-library/react" to this module). One difference is bridged: an awaited React `act`
// keeps flushing until the work it set off has settled (a host answer that arrives a few promise
// steps later re-renders inside it), while Preact's flushes once when the scope ends. An `act`
// that is not awaited flushes synchronously in both.
import { act as preactAct } from '@testing-library/preact';

export * from '@testing-library/preact';

const settleRounds = 3;

// The real timer, taken before any test fakes it: a settling round must not wait on a fake clock.
const realSetTimeout = globalThis.setTimeout;
const nextTask = () => new Promise((resolve) => realSetTimeout(resolve, 0));

async function settle() {
  for (let round = 0; round < settleRounds; round += 1) {
    await preactAct(nextTask);
  }
}

export function act(callback) {
  const done = preactAct(callback);
  // Settles only when awaited: a settling round left running would hold up the next act's flush.
  return { then: (resolve, reject) => done.then(settle).then(resolve, reject) };
}
