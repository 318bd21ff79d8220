import { Info } from 'lucide-react';
import type { ReactNode } from 'react';

import { appSettings } from '../app/appSettings';
import { Badge } from '../components/Badge';
import { useTranslations } from '../i18n/useTranslations';
import { ModalDialog } from './ModalDialog';

const team = ['Équipe Velkora'];
const technologies = ['C++', 'GTK', 'WebKitGTK', 'SQLite', 'React', 'TypeScript'];

export function AboutDialog({ onClose }: { onClose: () => void }) {
  const t = useTranslations('aboutEditors');
  const section = (label: string, body: ReactNode) => (
    <section className="flex flex-col gap-1.5">
      <h3 className="text-xs font-semibold tracking-wide text-muted uppercase">{label}</h3>
      {body}
    </section>
  );
  return (
    <ModalDialog title={t('title')} icon={Info} size="sm" onClose={onClose}>
      <div className="flex flex-col gap-5 text-sm">
        <p className="text-center font-display text-2xl">Velkora Inkarn</p>
        {section(t('version'), <p>{appSettings.appVersion}</p>)}
        <p className="text-xs text-text-dimmed">© Velkora. Tous droits réservés.</p>
        {section(t('descriptionLabel'), <p className="leading-relaxed text-text-secondary">{t('description')}</p>)}
        {section(
          t('teamLabel'),
          <ul className="text-text-secondary">
            {team.map((name) => (
              <li key={name}>{name}</li>
            ))}
          </ul>,
        )}
        {section(
          t('techLabel'),
          <div className="flex flex-wrap gap-1.5">
            {technologies.map((name) => (
              <Badge key={name}>{name}</Badge>
            ))}
          </div>,
        )}
      </div>
    </ModalDialog>
  );
}
