import { AxeBuilder } from '@axe-core/playwright';

// The document's fixed viewport (no zoom) is on purpose; everything else serious must go.
const allowedRules = new Set(['meta-viewport']);

// A recent project's card is named on purpose apart from what it holds: its name starts with the
// project's name as shown, then tells type, date and marks, and leaves out the texts of its buttons
// (Open) and badges. Only for these cells is a name that is not their visible text allowed.
const isNamedProjectCell = (rule, node) =>
  rule === 'label-content-name-mismatch' && /^<div[^>]*role="gridcell"[^>]*data-path=/.test(node.html);

// The page's serious and critical accessibility violations, each with the first few elements.
export async function seriousViolations(page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations
    .map((violation) => ({
      ...violation,
      nodes: violation.nodes.filter((node) => !isNamedProjectCell(violation.id, node)),
    }))
    .filter((violation) => violation.nodes.length > 0)
    .filter((violation) => ['serious', 'critical'].includes(violation.impact) && !allowedRules.has(violation.id))
    .map((violation) => ({
      rule: violation.id,
      impact: violation.impact,
      targets: violation.nodes.map((node) => node.target.join(' ')).slice(0, 5),
    }));
}
