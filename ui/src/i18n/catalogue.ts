// The interface's texts in French and English, carried in the page's script
// (nothing is fetched): one JSON file per namespace and language, gathered
// under the catalogue library's single default namespace.
import i18next, { type Resource } from 'i18next';
import { initReactI18next } from 'react-i18next';

export type Lang = 'fr' | 'en';

export const isSupportedLanguage = (value: unknown): value is Lang => value === 'fr' || value === 'en';

const files = import.meta.glob<Record<string, unknown>>('./locales/*/*.json', { eager: true, import: 'default' });

export function resourcesOf(namespaceFiles: Record<string, Record<string, unknown>>): Resource {
  const resources: Record<string, { translation: Record<string, unknown> }> = {};
  for (const [path, tree] of Object.entries(namespaceFiles)) {
    const match = /\/locales\/([^/]+)\/([^/]+)\.json$/.exec(path);
    if (!match) continue;
    const [, language, namespace] = match;
    (resources[language] ??= { translation: {} }).translation[namespace] = tree;
  }
  return resources;
}

export const catalogue = i18next.createInstance();
void catalogue.use(initReactI18next).init({
  resources: resourcesOf(files),
  lng: 'fr',
  fallbackLng: 'fr',
  keySeparator: '.',
  nsSeparator: false,
  // Values go in as given; screens show texts as plain text.
  interpolation: { escapeValue: false },
  initAsync: false,
  showSupportNotice: false,
});

export function changeLanguage(lang: Lang): Promise<unknown> {
  return catalogue.changeLanguage(lang);
}
