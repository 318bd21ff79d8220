// @vitest-environment node
// Pure logic with its collaborators passed in: no page is needed.
import { describe, expect, it, vi } from 'vitest';

import { apiUrlOf, platformValue } from './apiUrl';

const API = 'https://api.example.test/v1/';

describe('apiUrlOf', () => {
  it.each([
    { name: 'lang and plateforme after the base path', args: ['user/infos', {}, 'en'], url: `${API}user/infos?lang=en&plateforme=macos` },
    { name: 'French by default', args: ['user/infos'], url: `${API}user/infos?lang=fr&plateforme=macos` },
    { name: 'query entries after lang and plateforme, in order', args: ['changelog/latest', { product: 'inkarn-desktop', page: 2 }, 'fr'], url: `${API}changelog/latest?lang=fr&plateforme=macos&product=inkarn-desktop&page=2` },
    { name: 'null and undefined left out, 0 and false sent', args: ['books', { a: null, b: undefined, c: 0, d: false }, 'fr'], url: `${API}books?lang=fr&plateforme=macos&c=0&d=false` },
    { name: 'form encoding', args: ['search', { q: 'le roi & moi' }, 'fr'], url: `${API}search?lang=fr&plateforme=macos&q=le+roi+%26+moi` },
    { name: 'a query entry replacing lang in its place', args: ['x', { lang: 'de' }, 'en'], url: `${API}x?lang=de&plateforme=macos` },
  ] as const)('$name', ({ args, url }) => {
    const [path, query, lang] = args;
    expect(apiUrlOf(API, 'macos', path, query as never, lang as never)).toBe(url);
  });
});

describe('platformValue', () => {
  it('asks once when the first ask has finished before the next', async () => {
    const ask = vi.fn().mockResolvedValue('macos');
    const platform = platformValue(ask);
    expect(await platform()).toBe('macos');
    expect(await platform()).toBe('macos');
    expect(ask).toHaveBeenCalledTimes(1);
  });

  it('keeps nothing after a failed ask, so the next call asks again', async () => {
    const ask = vi.fn().mockRejectedValueOnce('Command get_platform not found').mockResolvedValueOnce('macos');
    const platform = platformValue(ask);
    await expect(platform()).rejects.toBe('Command get_platform not found');
    expect(await platform()).toBe('macos');
    expect(ask).toHaveBeenCalledTimes(2);
  });
});
