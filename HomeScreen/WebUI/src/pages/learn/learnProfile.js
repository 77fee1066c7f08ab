export const skills = [
  { key: 'learn_learn_profile_skills_beginner', value: 'beginner' },
  { key: 'learn_learn_profile_skills_expert', value: 'expert' },
];

export const topics = [
  { key: 'topic_modelling', value: 'modelling' },
  { key: 'topic_documentation', value: 'documentation' },
  { key: 'topic_visualization', value: 'visualization' },
  { key: 'topic_coordination_collaboration', value: 'coordination_collaboration' },
  { key: 'topic_bim_management', value: 'bim_management' },
];

// Product languages whose courses are not personalised.
const unpersonalisedLanguages = new Set(['AUT', 'CHE', 'GER', 'JPN']);

export function isPersonalised(versionInfo) {
  const language = versionInfo?.krlanguage;
  return typeof language === 'string' && !unpersonalisedLanguages.has(language.toUpperCase());
}
