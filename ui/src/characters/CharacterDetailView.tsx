// A character's sheet on the settings page: head, background, the basic
// sections with items, and in advanced mode identity, voice, the author's
// notes and the advanced sections with items.
import { BookOpen, Feather, IdCard, Mic, User } from 'lucide-react';
import { useState, type ReactNode } from 'react';

import { useTranslations } from '../i18n/useTranslations';
import { CollapsibleSection } from '../components/CollapsibleSection';
import { dynamicBackgroundClass } from '../story-bible/dynamicStyles';
import { advancedSections, basicSections, type ScreenCharacter, type SectionDefinition } from './characterModel';
import { AdvancedModeBar } from './AdvancedModeBar';

const shown = (value: string | null | undefined) => (value ? value : '—');

function Row({ label, value, wide = false }: { label: string; value: ReactNode; wide?: boolean }) {
  return (
    <div className={wide ? 'sm:col-span-2' : ''}>
      <div className="text-xs font-medium text-text-secondary">{label}</div>
      <div className="whitespace-pre-wrap text-sm text-text-primary">{value}</div>
    </div>
  );
}

function SectionCards({ sections, character }: { sections: SectionDefinition[]; character: ScreenCharacter }) {
  return (
    <>
      {sections
        .filter((section) => (character[section.key] ?? []).length > 0)
        .map((section) => (
          <CollapsibleSection variant="card" key={section.key} title={section.title} icon={section.icon}>
            <div className="flex flex-wrap gap-2">
              {character[section.key].map((item, index) => (
                <span key={`${item.id}-${index}`} className="rounded-full border border-primary/30 bg-primary/15 px-3 py-1 text-xs text-primary">
                  {item.name || '—'}
                </span>
              ))}
            </div>
          </CollapsibleSection>
        ))}
    </>
  );
}

export function Chip({ children }: { children: ReactNode }) {
  return <span className="rounded-full border border-secondary bg-secondary/60 px-3 py-1 text-xs text-text-primary">{children}</span>;
}

export function CharacterDetailView({ character }: { character: ScreenCharacter }) {
  const t = useTranslations();
  const [advanced, setAdvanced] = useState(false);
  const [imageBroken, setImageBroken] = useState(false);
  const swatch = character.color ? dynamicBackgroundClass(character.color) : null;
  return (
    <div className="flex flex-col gap-4">
      <div className="flex items-center gap-4">
        {character.image && !imageBroken ? (
          <img src={character.image} alt="" className="h-32 w-32 rounded-xl object-cover" onError={() => setImageBroken(true)} />
        ) : (
          <span className="flex h-32 w-32 items-center justify-center rounded-xl bg-primary/15 text-primary">
            <User size={48} aria-hidden />
          </span>
        )}
        <div className="flex min-w-0 flex-col gap-1">
          <h3 className="font-display text-2xl text-text-primary">
            {character.name} {character.lastName}
          </h3>
          {character.nickname && <p className="text-sm text-text-secondary">« {character.nickname} »</p>}
          {character.title && <p className="text-sm text-text-secondary">{character.title}</p>}
          <div className="mt-1 flex flex-wrap gap-2">
            <Chip>{t(`characterCategories.${character.category}`)}</Chip>
            {character.gender && <Chip>{character.gender}</Chip>}
            {character.age ? <Chip>{`${character.age} ${t('characterDetail.yearsOld')}`}</Chip> : null}
          </div>
        </div>
      </div>
      <CollapsibleSection variant="card" title={t('characterDetail.historySection')} icon={BookOpen}>
        <div className="grid gap-3 sm:grid-cols-2">
          <Row wide label={t('characterDetail.biography')} value={shown(character.biography)} />
          <Row label={t('characterDetail.history')} value={shown(character.history)} />
          <Row label={t('characterDetail.roleFull')} value={shown(character.role)} />
        </div>
      </CollapsibleSection>
      <SectionCards sections={basicSections} character={character} />
      <AdvancedModeBar advanced={advanced} onToggle={() => setAdvanced(!advanced)} />
      {advanced && (
        <>
          <CollapsibleSection variant="card" title={t('characterDetail.identitySection')} icon={IdCard}>
            <div className="grid gap-3 sm:grid-cols-2">
              <Row label={t('characterDetail.species')} value={shown(character.species)} />
              <Row label={t('characterDetail.nationality')} value={shown(character.nationality)} />
              <Row label={t('characterDetail.status')} value={t(`characterStatus.${character.status}`)} />
              <Row label={t('characterDetail.residence')} value={shown(character.residence)} />
            </div>
          </CollapsibleSection>
          <CollapsibleSection variant="card" title={t('characterDetail.voiceSection')} icon={Mic}>
            <Row label={t('characterDetail.speechPattern')} value={shown(character.speechPattern)} />
            <Row label={t('characterDetail.catchphrase')} value={character.catchphrase ? `« ${character.catchphrase} »` : '—'} />
          </CollapsibleSection>
          <CollapsibleSection variant="card" title={t('characterDetail.authorSection')} icon={Feather}>
            <Row label={t('characterDetail.notes')} value={shown(character.notes)} />
            <Row
              label={t('characterDetail.colorLabel')}
              value={
                <span className="flex items-center gap-2">
                  {swatch && <span data-testid="colour-swatch" className={`inline-block h-4 w-4 rounded border border-secondary ${swatch}`} />}
                  {shown(character.color)}
                </span>
              }
            />
          </CollapsibleSection>
          <SectionCards sections={advancedSections} character={character} />
        </>
      )}
    </div>
  );
}
