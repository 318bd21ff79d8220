import type { KeyUnder, TranslationKey } from '../i18n/translationKeys';

export type VersionKey = KeyUnder<'chapterVersions'>;

// The five versions of a chapter, in the order offered, with the key of
// their name under "chapterVersions".
export const chapterVersions: readonly { value: number; key: VersionKey }[] = [
  { value: 1, key: 'prompt' },
  { value: 2, key: 'draft' },
  { value: 3, key: 'refine' },
  { value: 4, key: 'review' },
  { value: 5, key: 'final' },
];

export const versionKeyOf = (version: number | undefined): VersionKey | undefined =>
  chapterVersions.find((entry) => entry.value === version)?.key;

// A version's name, or "V" and its number for a version without one.
export const versionName = (version: number, t: (key: TranslationKey) => string) => {
  const key = versionKeyOf(version);
  return key ? t(`chapterVersions.${key}`) : `V${version}`;
};
