import { useId } from 'react';
import { joinClassNames } from '../../components/joinClassNames.js';
import { useTranslate } from '../../components/useTranslate.js';
import { skills, topics } from './learnProfile.js';

// A labelled group of toggle buttons of which exactly one is selected.
function ToggleGroup({ id, labelKey, options, selected, onSelect }) {
  const t = useTranslate();
  const labelId = useId();
  return (
    <div id={id} className="flex flex-col gap-2">
      <span id={labelId} className="text-sm font-semibold">
        {t(labelKey)}
      </span>
      <div role="group" aria-labelledby={labelId} className="flex flex-wrap gap-2">
        {options.map((option) => {
          const pressed = option.value === selected;
          return (
            <button
              key={option.value}
              type="button"
              aria-pressed={pressed}
              aria-label={t(option.key) ? undefined : option.value}
              className={joinClassNames([
                'btn btn-sm rounded-badge',
                pressed ? 'btn-primary' : 'btn-outline btn-primary',
              ])}
              onClick={() => onSelect(option.value)}
            >
              {t(option.key)}
            </button>
          );
        })}
      </div>
    </div>
  );
}

// Skill and topic of the personalised courses: side by side, below each other up to 935 px.
export function ProfileToggles({ skill, topic, onSkill, onTopic }) {
  return (
    <div className="flex flex-row flex-wrap gap-8 pb-6 max-[935px]:flex-col max-[935px]:gap-4">
      <ToggleGroup
        id="skill-container"
        labelKey="learn_learn_profile_skills"
        options={skills}
        selected={skill}
        onSelect={onSkill}
      />
      <ToggleGroup
        id="topic-container"
        labelKey="learn_learn_profile_interests"
        options={topics}
        selected={topic}
        onSelect={onTopic}
      />
    </div>
  );
}
