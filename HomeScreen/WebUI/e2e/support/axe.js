import { AxeBuilder } from '@axe-core/playwright';

// The document's fixed viewport (no zoom) is on purpose; everything else serious must go.
const allowedRules = new Set(['meta-viewport']);

// The page's serious and critical accessibility violations, each with the first few elements.
export async function seriousViolations(page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations
    .filter((violation) => ['serious', 'critical'].includes(violation.impact) && !allowedRules.has(violation.id))
    .map((violation) => ({
      rule: violation.id,
      impact: violation.impact,
      targets: violation.nodes.map((node) => node.target.join(' ')).slice(0, 5),
    }));
}
