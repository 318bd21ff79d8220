import { IndentIncrease } from 'lucide-react';

import { Button } from '../components/Button';
import { useTranslations } from '../i18n/useTranslations';
import { ModalDialog } from '../layout/ModalDialog';
import { getCookie, setCookie } from '../shared/cookies';

export const INDENT_NOTICE_COOKIE = 'indent_notice_seen';

// Dismissed once while the application runs, or ever with the cookie.
let dismissedThisRun = false;
export const indentNoticeOpensByItself = () => !dismissedThisRun && getCookie(INDENT_NOTICE_COOKIE) === null;

export function IndentNotice({ onClose }: { onClose: () => void }) {
  const t = useTranslations('textEditor');
  const dismiss = () => {
    dismissedThisRun = true;
    setCookie(INDENT_NOTICE_COOKIE, 'true', 365);
    onClose();
  };
  return (
    <ModalDialog title={t('indentDisabledTitle')} icon={IndentIncrease} size="sm" onClose={dismiss} footer={<Button onClick={dismiss}>{t('indentDisabledUnderstood')}</Button>}>
      <p className="text-sm leading-relaxed text-text-secondary">{t('indentDisabledDescription')}</p>
    </ModalDialog>
  );
}
