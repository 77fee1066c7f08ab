// The content load model's rows read their figures from the model's output.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { contentLoadRows } from './contentLoadRows.mjs';

const model = {
  windows: 100000,
  requestsPerWindow: 39.06,
  preflightsPerWindow: 34.3,
  recovery: { peakPerMinute: 7112, steadyPerMinute: 4886, ratio: 1.4556 },
  lockStep: { recovery: { peakPerMinute: 81508, steadyPerMinute: 2560, ratio: 31.84 } },
  notModifiedShare: 0.85,
  conditionalRequests: 3209906,
  bytesWithValidators: 2.0e9,
  bytesWithoutValidators: 5.3e9,
  requestsBeforeMaxAge: 1,
};

test('rows give the figures, the goals and whether each is met', () => {
  const rows = contentLoadRows(model);
  const find = (start) => rows.find((r) => r.figure.includes(start));
  assert.equal(find('requests per window').value, '39.1 + 34.3');
  assert.deepEqual([find('peak rate').ratio, find('peak rate').met], ['1.46×', 'yes']);
  assert.equal(find('answered 304').met, 'no');
  assert.equal(find('within max-age').met, 'no');
  assert.equal(find('bytes').ratio, '0.38×');
});

test('a model that did not run gives its reason in every row', () => {
  const rows = contentLoadRows('failed');
  assert.equal(rows.length, 6);
  assert.ok(rows.every((r) => r.value === 'failed'));
});
