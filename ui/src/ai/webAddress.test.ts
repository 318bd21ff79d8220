import { describe, expect, it } from 'vitest';

import { isWebAddress } from './webAddress';

describe('addresses opened in the system browser', () => {
  it.each([
    ['https://fr.wikipedia.org/wiki/Phare', true],
    ['http://example.org/', true],
    ['javascript:alert(1)', false],
    ['file:///etc/passwd', false],
    ['mailto:ana@example.test', false],
    ['/book/1', false],
    ['', false],
  ])('%j: %j', (address, opened) => {
    expect(isWebAddress(address)).toBe(opened);
  });
});
