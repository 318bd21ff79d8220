import { describe, expect, it } from 'vitest';

import { applyUsageCost } from './usageCost';

describe('usage-cost rule', () => {
  const before = { totalCredits: 40, totalPrice: 0.35 };
  it.each([
    ['credits left replace the credits', { useYourKey: false, totalPrice: 12.4 }, { totalCredits: 12.4, totalPrice: 0.35 }],
    ['a price on the own key adds to the spend', { useYourKey: true, totalPrice: 12.4 }, { totalCredits: 40, totalPrice: 12.75 }],
    ['no key flag counts as credits', { totalPrice: 7 }, { totalCredits: 7, totalPrice: 0.35 }],
    ['zero credits left', { useYourKey: false, totalPrice: 0 }, { totalCredits: 0, totalPrice: 0.35 }],
    ['no price leaves the credits', { useYourKey: false }, before],
    ['no price leaves the spend', { useYourKey: true }, before],
    ['a price that is text changes nothing', { useYourKey: false, totalPrice: '3' }, before],
  ])('%s', (_, answer, after) => {
    const result = applyUsageCost(before, answer);
    expect(result.totalCredits).toBeCloseTo(after.totalCredits);
    expect(result.totalPrice).toBeCloseTo(after.totalPrice);
  });
});
