import { useEffect, useState } from 'react';
import { useTranslate } from '../../components/useTranslate.js';
import { FolderIcon, PlusIcon, SharedIcon } from './RecentIcons.jsx';

const buttons = [
  { id: 'new-project', name: 'new', Icon: PlusIcon, visible: 'isNewProjectButtonVisible', action: 'newProject' },
  { id: 'open-project', name: 'open', Icon: FolderIcon, visible: 'isOpenProjectButtonVisible', action: 'openProject' },
  { id: 'open-syncora-project', name: 'syncora', Icon: SharedIcon, visible: undefined, action: 'openSyncoraProject' },
];

// New project, browse for a project (each when the host shows it) and join a shared project.
export function ProjectButtons({ actions }) {
  const t = useTranslate();
  const [visible, setVisible] = useState({ new: false, open: false, syncora: true });
  useEffect(() => {
    let current = true;
    for (const button of buttons.filter((entry) => entry.visible)) {
      actions[button.visible]().then(
        (shown) => current && setVisible((previous) => ({ ...previous, [button.name]: shown })),
        () => {},
      );
    }
    return () => {
      current = false;
    };
  }, [actions]);
  return (
    <div className="flex flex-wrap gap-8">
      {buttons
        .filter((button) => visible[button.name])
        .map(({ id, name, Icon, action }) => (
          <button
            key={id}
            id={id}
            type="button"
            className="project-button flex w-[22rem] max-w-full items-center gap-5 rounded-box p-5 text-left"
            onClick={() => actions[action]().catch((error) => console.warn('The action failed:', error))}
          >
            <span className="shrink-0 text-primary">
              <Icon />
            </span>
            <span className="flex flex-col gap-1">
              <span className="text-base font-semibold">{t(`home_project_buttons_${name}_title`)}</span>
              <span className="text-sm opacity-80">{t(`home_project_buttons_${name}_description`)}</span>
            </span>
          </button>
        ))}
    </div>
  );
}
