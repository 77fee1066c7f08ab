import { useId, useLayoutEffect, useRef, useState } from 'react';
import { useSetting } from '../../components/useSetting.js';
import { useTranslate } from '../../components/useTranslate.js';

const isOn = (value) => Number(value) === 1 || value === true;

function SettingsContent() {
  const t = useTranslate();
  const [legacy, saveLegacy] = useSetting('recent_legacy', false);
  const [archive, saveArchive] = useSetting('recent_archive', false);
  const headingId = useId();
  // Nothing until both options are known: a box never turns on under the user's pointer.
  if (legacy === undefined || archive === undefined) {
    return null;
  }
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
          checked={isOn(legacy)}
          onChange={(event) => saveLegacy(event.target.checked ? 1 : 0)}
        />
        <span>{t('recent_settings_legacy_checkbox')}</span>
      </label>
      <p className="font-semibold">{t('recent_settings_archive_title')}:</p>
      <label className="flex cursor-pointer items-center gap-3">
        <input
          id="recent_settings_archive"
          type="checkbox"
          className="checkbox checkbox-sm"
          checked={isOn(archive)}
          onChange={(event) => saveArchive(event.target.checked ? 1 : 0)}
        />
        <span>{t('recent_settings_archive_checkbox')}</span>
      </label>
    </div>
  );
}

// The project-opening options in a modal dialog; its content is made the first time it opens
// (and kept, so that the options are read once).
export function RecentSettingsDialog({ open, onClose }) {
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
        {made && <SettingsContent />}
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
