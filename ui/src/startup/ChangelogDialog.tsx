import { Bug, ExternalLink, Minus, Shield, Sparkles, Wrench, X, type LucideIcon } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { createPortal } from 'react-dom';

import { useAlerts } from '../alerts/AlertContext';
import { apiGet } from '../api';
import { appSettings } from '../app/appSettings';
import { Button } from '../components/Button';
import { useLang } from '../i18n/LangContext';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import { openExternal } from '../shell/loginWindow';

export interface Changelog {
  version: string;
  title: string;
  summary?: string;
  items: { type: string; title: string }[];
}

const itemTypes = {
  feature: { icon: Sparkles, colour: 'var(--theme-primary)' },
  improvement: { icon: Wrench, colour: 'var(--theme-accent-blue)' },
  fix: { icon: Bug, colour: 'var(--theme-accent-orange)' },
  security: { icon: Shield, colour: 'var(--theme-accent-red)' },
  removal: { icon: Minus, colour: 'var(--theme-muted)' },
} satisfies Record<string, { icon: LucideIcon; colour: string }>;
type ItemType = keyof typeof itemTypes;
const isItemType = (type: string): type is ItemType => Object.hasOwn(itemTypes, type);

export const seenVersionKey = 'changelog_seen_version';

// The changelog worth showing: the running version's, not closed before.
export function changelogToShow(answer: unknown, appVersion: string, seenVersion: string | null): Changelog | null {
  if (!answer || typeof answer !== 'object') return null;
  const changelog = answer as Changelog;
  if (changelog.version !== appVersion || changelog.version === seenVersion) return null;
  return { ...changelog, items: Array.isArray(changelog.items) ? changelog.items : [] };
}

// What is new in this version, once. `onDone` is called exactly once, when
// the step is over: nothing to show, a failure, or the dialog closed.
export function ChangelogDialog({ onDone }: { onDone: () => void }) {
  const t = useTranslations('changelog');
  const { lang } = useLang();
  const { errorMessage } = useAlerts();
  const [changelog, setChangelog] = useState<Changelog | null>(null);
  const finished = useRef(false);
  const done = useRef(onDone);
  done.current = onDone;
  const finish = () => {
    if (finished.current) return;
    finished.current = true;
    done.current();
  };

  useEffect(() => {
    let live = true;
    apiGet('changelog/latest', '', lang, { product: 'inkarn-desktop' })
      .then((answer) => {
        if (!live) return;
        const shown = changelogToShow(answer, appSettings.appVersion, localStorage.getItem(seenVersionKey));
        if (shown) setChangelog(shown);
        else finish();
      })
      .catch((failure: unknown) => {
        if (!live) return;
        errorMessage(messageOf(failure) ?? String(failure));
        finish();
      });
    return () => {
      live = false;
    };
    // a new language asks again; the notification helper of the moment is used
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [lang]);

  if (!changelog || finished.current) return null;

  const close = () => {
    localStorage.setItem(seenVersionKey, changelog.version);
    setChangelog(null);
    finish();
  };

  return createPortal(
    <div className="fixed inset-0 z-[900] flex items-center justify-center bg-black/60 px-4 font-lora backdrop-blur-sm" onClick={close}>
      <div role="dialog" aria-modal="true" aria-label="changelog" onClick={(event) => event.stopPropagation()} className="relative w-full max-w-lg rounded-2xl border border-secondary bg-tertiary p-8 text-text-primary shadow-2xl">
        <button type="button" aria-label="Fermer" onClick={close} className="absolute top-4 right-4 cursor-pointer rounded-lg p-1.5 text-muted hover:bg-secondary hover:text-text-primary">
          <X size={18} aria-hidden />
        </button>
        <span className="inline-flex rounded-full bg-primary/15 px-3 py-1 text-xs font-semibold text-primary">{t('badge', { version: changelog.version })}</span>
        <h2 className="mt-4 font-display text-2xl">{changelog.title}</h2>
        {changelog.summary && <p className="mt-2 text-sm text-text-secondary">{changelog.summary}</p>}
        <ul className="mt-5 flex flex-col gap-2.5">
          {changelog.items.slice(0, 8).map((item, index) => {
            const type = isItemType(item.type) ? item.type : undefined;
            const look = type && itemTypes[type];
            const Icon = look?.icon;
            return (
              <li key={index} className="flex items-start gap-3 rounded-xl bg-dark-background px-4 py-2.5 text-sm">
                {Icon && <Icon size={16} className="mt-0.5 shrink-0" style={{ color: look.colour }} aria-hidden />}
                <span>
                  {look && type && (
                    <span className="mr-2 text-xs font-semibold tracking-wide uppercase" style={{ color: look.colour }}>
                      {t(`types.${type}`)}
                    </span>
                  )}
                  {item.title}
                </span>
              </li>
            );
          })}
        </ul>
        <div className="mt-6 flex items-center justify-between gap-3">
          <button
            type="button"
            onClick={() => {
              void openExternal(`${appSettings.baseUrl}changelog/inkarn-desktop/${encodeURIComponent(changelog.version)}`).catch(() => {});
              close();
            }}
            className="inline-flex cursor-pointer items-center gap-1.5 text-sm font-semibold text-primary hover:underline"
          >
            {t('viewDetails')}
            <ExternalLink size={14} aria-hidden />
          </button>
          <Button variant="secondary" onClick={close}>
            {t('later')}
          </Button>
        </div>
      </div>
    </div>,
    document.body,
  );
}
