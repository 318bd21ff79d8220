import { AlertTriangle, ExternalLink, FileText, ShieldCheck } from 'lucide-react';
import { createPortal } from 'react-dom';

import { appSettings } from '../app/appSettings';
import { Button } from '../components/Button';
import { useTranslations } from '../i18n/useTranslations';
import { logoutAndOpenLogin, openExternal } from '../shell/loginWindow';

// The terms of use, to accept before anything else; refusing signs out.
export function TermsDialog({ onAccept }: { onAccept: () => void }) {
  const t = useTranslations('terms');
  return createPortal(
    <div className="fixed inset-0 z-[900] flex items-center justify-center bg-black/70 px-4 font-lora backdrop-blur-sm">
      <div role="dialog" aria-modal="true" aria-label="terms" className="flex w-full max-w-2xl flex-col rounded-2xl border border-secondary bg-tertiary text-text-primary shadow-2xl">
        <header className="flex items-center gap-4 border-b border-secondary px-8 py-6">
          <span className="flex h-12 w-12 items-center justify-center rounded-xl bg-primary/15 text-primary">
            <FileText size={24} strokeWidth={1.75} aria-hidden />
          </span>
          <div>
            <h2 className="font-display text-2xl">{t('title')}</h2>
            <p className="text-sm text-text-secondary">{t('subtitle')}</p>
          </div>
        </header>
        <div className="flex max-h-[60vh] flex-col gap-5 overflow-y-auto px-8 py-6 text-sm leading-relaxed">
          <section className="flex flex-col gap-2">
            <h3 className="flex items-center gap-2 font-semibold text-primary">
              <ShieldCheck size={18} aria-hidden />
              {t('mandatory')}
            </h3>
            {/* A text of our own catalogue, which carries its own emphasis. */}
            <p className="text-text-secondary" dangerouslySetInnerHTML={{ __html: t('mandatoryDesc1') }} />
            <p className="text-text-secondary">{t('mandatoryDesc2')}</p>
            <p className="text-text-secondary">{t('mandatoryDesc3')}</p>
          </section>
          <section className="flex flex-col gap-2 rounded-xl border border-secondary bg-dark-background p-4">
            <h3 className="font-semibold">{t('fullDoc')}</h3>
            <p className="text-text-secondary">{t('fullDocDesc')}</p>
            <button type="button" onClick={() => void openExternal(`${appSettings.baseUrl}terms`).catch(() => {})} className="inline-flex cursor-pointer items-center gap-1.5 self-start font-semibold text-primary hover:underline">
              {t('fullDocLink')}
              <ExternalLink size={14} aria-hidden />
            </button>
          </section>
          <section className="flex gap-3 rounded-xl border border-warning/40 bg-warning/10 p-4">
            <AlertTriangle size={18} className="mt-0.5 shrink-0 text-warning" aria-hidden />
            <div>
              <h3 className="font-semibold text-warning">{t('importance')}</h3>
              <p className="mt-1 text-text-secondary">{t('importanceDesc')}</p>
            </div>
          </section>
        </div>
        <footer className="flex flex-wrap items-center justify-between gap-3 border-t border-secondary px-8 py-5">
          <p className="text-xs text-text-dimmed">{t('required')}</p>
          <div className="flex gap-3">
            <Button variant="secondary" onClick={() => void logoutAndOpenLogin()}>
              {t('refuse')}
            </Button>
            <Button onClick={onAccept}>{t('accept')}</Button>
          </div>
        </footer>
      </div>
    </div>,
    document.body,
  );
}
