import { act, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';

import { catalogue, changeLanguage, isSupportedLanguage } from './catalogue';
import { catalogueNamespaces } from './translationKeys';
import { useTranslations } from './useTranslations';

afterEach(() => changeLanguage('fr'));

function Welcome() {
  const t = useTranslations('homePage');
  return <p>{t('guide.welcome', { name: 'Ana' })}</p>;
}

describe('text catalogue', () => {
  it('switches every text without a reload', async () => {
    render(<Welcome />);
    const french = screen.getByText(/Ana/).textContent;
    await act(() => changeLanguage('en'));
    expect(screen.getByText(/Ana/).textContent).toBe('Welcome Ana');
    expect(french).not.toBe('Welcome Ana');
    expect(french).not.toContain('{{name}}');
  });

  it.each([
    { lang: 'fr', key: 'changelog.badge', values: { version: '0.11.1' }, expected: (text: string) => text.includes('v0.11.1') },
    { lang: 'en', key: 'changelog.badge', values: { version: '0.11.1' }, expected: (text: string) => text.includes('v0.11.1') },
    { lang: 'en', key: 'nowhere.to.be.found', values: {}, expected: (text: string) => text === 'nowhere.to.be.found' },
    { lang: 'en', key: 'homePage.guide.welcome', values: {}, expected: (text: string) => text === 'Welcome {{name}}' },
    { lang: 'en', key: 'homePage.guide.welcome', values: { name: undefined }, expected: (text: string) => text === 'Welcome ' },
  ])('$lang $key with $values', async ({ lang, key, values, expected }) => {
    await changeLanguage(lang as 'fr' | 'en');
    const text = catalogue.t(key, values);
    expect(expected(text), text).toBe(true);
  });

  it('falls back to French for a key that English lacks', async () => {
    catalogue.addResource('fr', 'translation', 'onlyFrench.text', 'seulement en français');
    await changeLanguage('en');
    expect(catalogue.t('onlyFrench.text')).toBe('seulement en français');
  });

  it('inserts values without HTML escaping', () => {
    expect(catalogue.t('homePage.guide.welcome', { name: '<b>Ana</b>' })).toContain('<b>Ana</b>');
  });

  it.each([
    ['fr', true],
    ['en', true],
    ['de', false],
    ['', false],
    [null, false],
  ])('isSupportedLanguage(%s) is %s', (value, expected) => {
    expect(isSupportedLanguage(value)).toBe(expected);
  });
});

// The key types are read from the namespaces of generated/frenchCatalogue.ts
// (ui/scripts/write-catalogue-types.mjs writes it again).
it('types the keys of every French namespace file', () => {
  const files = Object.keys(import.meta.glob('./locales/fr/*.json')).map((path) => path.replace(/^.*\/(.*)\.json$/, '$1'));
  expect([...catalogueNamespaces].sort()).toEqual(files.sort());
});
