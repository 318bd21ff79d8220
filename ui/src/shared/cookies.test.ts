import { afterEach, describe, expect, it } from 'vitest';

import { deleteCookie, getCookie, setCookie } from './cookies';

afterEach(() => {
  for (const name of ['lang', 'theme', 'xlang']) deleteCookie(name);
});

describe('cookies', () => {
  it.each([
    { text: 'lang=en; theme=light', name: 'lang', value: 'en' },
    { text: 'theme=light;lang=fr', name: 'lang', value: 'fr' },
    { text: 'xlang=de; lang=en', name: 'lang', value: 'en' },
    { text: 'lang=en; lang=fr', name: 'lang', value: 'en' },
    { text: 'lang=', name: 'lang', value: '' },
    { text: 'theme=light', name: 'lang', value: null },
    { text: '', name: 'lang', value: null },
  ])('reads $name from "$text"', ({ text, name, value }) => {
    expect(getCookie(name, text)).toBe(value);
  });

  it('writes, reads back and deletes a cookie of the page', () => {
    setCookie('lang', 'en', 365);
    expect(getCookie('lang')).toBe('en');
    deleteCookie('lang');
    expect(getCookie('lang')).toBeNull();
  });
});
