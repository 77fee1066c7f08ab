// The rows of the content load model (Benchmarks/content/loadModel.mjs), in the columns of the
// benchmark table. `model`: the model's JSON object, or a reason text.

const count = (value) => Math.round(value).toLocaleString('en-US');
const gb = (bytes) => `${(bytes / 1e9).toFixed(2)} GB`;

function row(figure, value, floor, ratio, goal, met, runs) {
  return { figure, value, floor, ratio, goal, met, runs };
}

export function contentLoadRows(model) {
  const labels = [
    'content load model: requests per window per day (GET + CORS preflight)',
    'content load model: peak rate in the 10 min after a 1 h outage',
    'content load model: the same with lock-step 30 s retries, no validators',
    'content load model: unchanged refreshes answered 304',
    'content load model: bytes sent per day, with / without validators',
    'content load model: requests within max-age',
  ];
  if (typeof model === 'string') {
    return labels.map((label) => row(label, model, '—', '', '', '', ''));
  }
  const windows = `${count(model.windows)} windows`;
  const recovery = model.recovery;
  const lockStep = model.lockStep.recovery;
  return [
    row(labels[0], `${model.requestsPerWindow.toFixed(1)} + ${model.preflightsPerWindow.toFixed(1)}`, '—', '—',
      'report', '—', windows),
    row(labels[1], `${count(recovery.peakPerMinute)}/min`, `steady, same minutes without outage: ${count(recovery.steadyPerMinute)}/min`,
      `${recovery.ratio.toFixed(2)}×`, '≤ 2×', recovery.ratio <= 2 ? 'yes' : 'no', windows),
    row(labels[2], `${count(lockStep.peakPerMinute)}/min`, `steady: ${count(lockStep.steadyPerMinute)}/min`,
      `${lockStep.ratio.toFixed(2)}×`, 'comparison', '—', windows),
    row(labels[3], `${(model.notModifiedShare * 100).toFixed(1)} %`, '—', '—', '≥ 90 %',
      model.notModifiedShare >= 0.9 ? 'yes' : 'no', `${count(model.conditionalRequests)} refreshes`),
    row(labels[4], `${gb(model.bytesWithValidators)} / ${gb(model.bytesWithoutValidators)}`, '—',
      `${(model.bytesWithValidators / model.bytesWithoutValidators).toFixed(2)}×`, 'report', '—', windows),
    row(labels[5], String(model.requestsBeforeMaxAge), '—', '—', '0', model.requestsBeforeMaxAge === 0 ? 'yes' : 'no',
      windows),
  ];
}

// The model's assumptions, printed under the table.
export function contentLoadNote(model) {
  if (typeof model === 'string' || !Array.isArray(model.assumptions)) {
    return '';
  }
  return `\nContent load model, assumptions:\n${model.assumptions.map((line) => `- ${line}`).join('\n')}\n`;
}
