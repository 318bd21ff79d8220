import { LoaderCircle } from 'lucide-react';
import { useEffect, useState, type MutableRefObject } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { FieldRow } from '../components/FieldRow';
import { TextAreaCounter } from '../components/TextAreaCounter';
import { TextInput } from '../components/TextInput';
import { useTranslations } from '../i18n/useTranslations';
import { messageOf } from '../shared/messageOf';
import type { SeriesCalls } from './useSeriesCalls';

export type SaveHandle = MutableRefObject<(() => Promise<void>) | null>;

// The name and description of a series.
export function BasicSeriesInformation({ calls, saveRef }: { calls: SeriesCalls; saveRef: SaveHandle }) {
  const t = useTranslations('seriesBasicInformation');
  const { errorMessage, successMessage } = useAlerts();
  const [loading, setLoading] = useState(true);
  const [name, setName] = useState('');
  const [description, setDescription] = useState('');

  useEffect(() => {
    let cancelled = false;
    calls
      .detail()
      .then((detail) => {
        if (cancelled) return;
        setName(detail?.name ?? '');
        setDescription(detail?.description ?? '');
      })
      .catch((failure: unknown) => errorMessage(messageOf(failure) ?? t('error.unknown')))
      .finally(() => setLoading(false));
    return () => {
      cancelled = true;
    };
    // loaded once per series
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [calls]);

  saveRef.current = async () => {
    if (name === '') return errorMessage(t('error.nameRequired'));
    try {
      if (await calls.update(name, description)) successMessage(t('success.update'));
      else errorMessage(t('error.update'));
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('error.unknown'));
    }
  };

  if (loading) return <LoaderCircle size={28} className="mx-auto mt-10 animate-spin text-primary" aria-label="…" />;
  return (
    <div className="flex flex-col gap-5">
      <FieldRow fieldName={t('fields.name')} input={<TextInput value={name} setValue={(event) => setName(event.target.value)} placeholder={t('fields.namePlaceholder')} label={t('fields.name')} />} />
      <FieldRow
        fieldName={t('fields.description')}
        input={<TextAreaCounter value={description} setValue={(event) => setDescription(event.target.value)} placeholder={t('fields.descriptionPlaceholder')} label={t('fields.description')} />}
      />
    </div>
  );
}
