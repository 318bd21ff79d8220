import { useCallback, useState, type RefObject } from 'react';

// The save button of a settings modal whose pages register their save in
// `saveRef`: one save at a time, since two running together could reach the
// web service in either order and leave the older text there. `saving` is
// true while one runs (the button shows it busy); a click meanwhile does
// nothing.
export function useOneSaveAtATime(saveRef: RefObject<(() => Promise<void>) | null>) {
  const [saving, setSaving] = useState(false);
  const save = useCallback(async () => {
    const pageSave = saveRef.current;
    if (!pageSave || saving) return;
    setSaving(true);
    try {
      await pageSave();
    } finally {
      setSaving(false);
    }
  }, [saveRef, saving]);
  return { saving, save };
}
