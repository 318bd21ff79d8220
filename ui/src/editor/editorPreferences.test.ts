import { describe, expect, it } from 'vitest';

import { applyPreferences, defaultPreferences, nearestKey, readStoredPreferences } from './editorPreferences';

describe('the stored preferences', () => {
  it.each([
    ['nothing stored', null, undefined],
    ['only the light theme', '{"theme":"clair"}', { ...defaultPreferences, theme: 'clair' }],
    ['text that is not JSON', '{theme', defaultPreferences],
    ['JSON that is not an object', '[1,2]', defaultPreferences],
  ])('%s', (_case, stored, expected) => {
    expect(readStoredPreferences(stored)).toEqual(expected);
  });
});

describe('the applied preferences', () => {
  it.each([
    [2.5, [1, 2, 3], 2],
    [2.6, [1, 2, 3], 3],
    [775, [750, 800], 750],
    [Number.NaN, [1, 2], 1],
  ])('the key nearest to %s among %j is %s', (value, keys, expected) => {
    expect(nearestKey(value, keys)).toBe(expected);
  });

  it.each([
    ['the defaults', {}, { fontSize: '1.125rem', lineHeight: 1.5, maxWidth: '56rem', fontFamily: 'var(--font-lora)', pageTheme: 'application' }],
    ['zoom 2.6', { zoomLevel: 2.6 }, { fontSize: '1.125rem' }],
    ['zoom 5 (labelled 22px)', { zoomLevel: 5 }, { fontSize: '1.5rem' }],
    ['line height 1.2 and 1.75', { lineHeight: 1.75 }, { lineHeight: 1.625 }],
    ['width 775 (tie to 750)', { maxWidth: 775 }, { maxWidth: '56rem' }],
    ['width 600', { maxWidth: 600 }, { maxWidth: '36rem' }],
    ['width 925 (tie to 900)', { maxWidth: 925 }, { maxWidth: '80rem' }],
    ['width 1200', { maxWidth: 1200 }, { maxWidth: '100%' }],
    ['an unknown font', { fontFamily: 'comic' }, { fontFamily: 'var(--font-lora)' }],
    ['monospace', { fontFamily: 'monospace' }, { fontFamily: 'monospace' }],
    ['sepia', { theme: 'sépia' }, { pageTheme: 'sépia' }],
    ['dark is the application palette', { theme: 'sombre' }, { pageTheme: 'application' }],
  ])('%s', (_case, change, expected) => {
    expect(applyPreferences({ ...defaultPreferences, ...change })).toMatchObject(expected);
  });
});
