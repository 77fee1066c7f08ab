import { useEffect, useId, useLayoutEffect, useRef, useState } from 'react';
import { useTranslate } from '../../components/useTranslate.js';

const keys = ['recent_legacy', 'recent_archive'];

function SettingsContent({ actions }) {
  const t = useTranslate();
  const [values, setValues] = useState(undefined);
  const headingId = useId();
  useEffect(() => {
    let current = true;
    Promise.all(
      keys.map((key) =>
        actions.getSettings(key, false).then(
          (answer) => Number(answer) === 1 || answer === true,
          () => false,
        ),
      ),
    ).then((answers) => current && setValues(answers));
    return () => {
      current = false;
    };
  }, [actions]);
  if (!values) {
    return null;
  }
  const change = (index, checked) => {
    setValues((previous) => previous.map((value, at) => (at === index ? checked : value)));
    actions
      .setSettings(keys[index], checked ? 1 : 0)
      .catch((error) => console.warn('Saving the option failed:', error));
  };
  return (
    <div className="flex flex-col gap-4" aria-labelledby={headingId}>
      <p id={headingId} className="font-semibold">
        {t('recent_settings_legacy_title')}:
      </p>
      <label className="flex cursor-pointer items-center gap-3">
        <input
          id="recent_settings_legacy"
          type="checkbox"
          className="checkbox checkbox-sm"
          checked={values[0]}
          onChange={(event) => change(0, event.target.checked)}
        />
        <span>{t('recent_settings_legacy_checkbox')}</span>
      </label>
      <p className="font-semibold">{t('recent_settings_archive_title')}:</p>
      <label className="flex cursor-pointer items-center gap-3">
        <input
          id="recent_settings_archive"
          type="checkbox"
          className="checkbox checkbox-sm"
          checked={values[1]}
          onChange={(event) => change(1, event.target.checked)}
        />
        <span>{t('recent_settings_archive_checkbox')}</span>
      </label>
    </div>
  );
}

// The project-opening options in a modal dialog; its content is made the first time it opens
// (and kept, so that the options are read once).
export function RecentSettingsDialog({ open, onClose, actions }) {
  const ref = useRef(null);
  const [made, setMade] = useState(false);
  // In the commit itself: an effect after the next frame would leave a closed dialog shown a frame.
  useLayoutEffect(() => {
    const dialog = ref.current;
    if (!dialog) {
      return;
    }
    if (open && !dialog.open) {
      setMade(true);
      if (typeof dialog.showModal === 'function') {
        dialog.showModal();
      } else {
        dialog.setAttribute('open', '');
      }
    } else if (!open && dialog.open) {
      if (typeof dialog.close === 'function') {
        dialog.close();
      } else {
        dialog.removeAttribute('open');
      }
    }
  }, [open]);
  return (
    <dialog
      ref={ref}
      id="recent-settings-dialog"
      className="modal"
      aria-label="Settings"
      // Closed, it is only made invisible by its style: inert keeps its buttons out of the tab
      // order and the accessibility tree in every engine.
      inert={!open}
      onClose={onClose}
      onCancel={onClose}
    >
      <div className="modal-box relative">
        <button
          type="button"
          className="btn btn-circle btn-ghost btn-sm absolute right-2 top-2"
          aria-label="Close"
          onClick={onClose}
        >
          ✕
        </button>
        {made && <SettingsContent actions={actions} />}
      </div>
      {/* A click beside the box lands here and closes the dialog. */}
      <form method="dialog" className="modal-backdrop">
        <button type="submit" tabIndex={-1} aria-label="Close" onClick={onClose}>
          close
        </button>
      </form>
    </dialog>
  );
}
