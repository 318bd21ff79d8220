import { expect, it } from 'vitest';
import { isOpenableUrl } from './opener';

it.each([
  ['https://example.test/page', true],
  ['http://a.b', true],
  ['mailto:someone@example.test', true],
  ['tel:0123456', false],
  ['tel:+33123', false],
  ['https://', false],
  ['https://a', false],
  ['file:///etc/passwd', false],
  ['javascript:alert(1)', false],
  ['velkorainkarn://auth', false],
])('%s may be opened: %s', (url, expected) => {
  expect(isOpenableUrl(url)).toBe(expected);
});
