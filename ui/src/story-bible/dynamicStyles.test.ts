import { describe, expect, it } from 'vitest';

import { dynamicBackgroundClass, isSafeColour } from './dynamicStyles';

describe('dynamicBackgroundClass', () => {
  it.each([
    ['#51AE84', 'dyn-bg-51AE84'],
    ['#51ae84cc', 'dyn-bg-51ae84cc'],
    ['var(--color-primary)', 'dyn-bg-varcolorprimary'],
    [' #000000 ', 'dyn-bg-000000'],
  ])('makes a class for the safe colour %s', (colour, name) => {
    expect(dynamicBackgroundClass(colour)).toBe(name);
  });

  it.each(['vert', '#51AE8', 'red; } body { display: none', 'url(https://x.test/a.png)', 'var(--a) !important', ''])(
    'gives nothing for %j, which never reaches the style sheet',
    (colour) => {
      expect(isSafeColour(colour)).toBe(false);
      expect(dynamicBackgroundClass(colour)).toBeNull();
    },
  );
});
