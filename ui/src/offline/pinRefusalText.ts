import type { Translate, TranslationKey } from '../i18n/useTranslations';

// The back end words its PIN refusals in English only. Those it can give
// are shown from the catalogue, so a French page reads them in French; a
// text it does not know is shown as it came, and no text at all reads as a
// wrong PIN.
const catalogueKeyOfRefusal: Record<string, TranslationKey> = {
  'Invalid PIN': 'offline.pin.verify.incorrect',
  'No offline account found': 'offline.pin.verify.noOfflineAccount',
  'No PIN configured': 'offline.pin.verify.noPin',
  'No encryption key found': 'offline.pin.verify.noKey',
};

export function pinRefusalText(refusal: string | null | undefined, t: Translate): string {
  if (!refusal) return t('offline.pin.verify.incorrect');
  const key = catalogueKeyOfRefusal[refusal];
  return key ? t(key) : refusal;
}
