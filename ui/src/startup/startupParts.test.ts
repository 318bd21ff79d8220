import { describe, expect, it } from 'vitest';

import { changelogToShow } from './ChangelogDialog';
import { backdropOf, dimColour, placeCard } from './tourPlacement';
import { isTourFinished, withTourFinished } from './tourRecords';

describe('tour card placement', () => {
  const W = 1280;
  const H = 800;
  const box = { left: 500, top: 100, width: 200, height: 40 };

  it.each([
    ['bottom', box, { left: 390, top: 160 }],
    ['top', box, { left: 390, top: 20 }],
    ['left', box, { left: 60, top: 20 }],
    ['right', box, { left: 720, top: 20 }],
    ['bottom-right', box, { left: 280, top: 160 }],
    ['top-left', box, { left: 500, top: 20 }],
    ['bottom', { left: 1200, top: 700, width: 60, height: 40 }, { left: 840, top: 480 }],
  ] as const)('%s of %j', (position, target, place) => {
    expect(placeCard(target, position, W, H)).toEqual({ kind: 'pixels', ...place });
  });

  it('puts an "auto" card right of the target, else left of it, else under it', () => {
    expect(placeCard({ left: 100, top: 300, width: 50, height: 50 }, 'auto', W, H)).toEqual({ kind: 'pixels', left: 170, top: 175 });
    expect(placeCard({ left: 740, top: 300, width: 40, height: 40 }, 'auto', 800, H)).toEqual({ kind: 'pixels', left: 300, top: 170 });
    expect(placeCard({ left: 200, top: 300, width: 100, height: 40 }, 'auto', 500, H)).toEqual({ kind: 'pixels', left: 40, top: 360 });
  });

  it('centres a card without a target and places it by percentages when given', () => {
    expect(placeCard(null, 'bottom', W, H)).toEqual({ kind: 'percent', left: 50, top: 50 });
    expect(placeCard(box, 'bottom', W, H, { x: 30, y: 70 })).toEqual({ kind: 'percent', left: 30, top: 70 });
  });

  it('dims plainly without a target and opens a circle around one', () => {
    expect(backdropOf(null, 10, '#101214')).toBe('rgba(16, 18, 20, 0.5)');
    expect(backdropOf({ left: 0, top: 0, width: 100, height: 40 }, 10, '#101214')).toBe(
      'radial-gradient(circle at 50px 20px, transparent 60px, rgba(16, 18, 20, 0.65) 80px)',
    );
    expect(dimColour('red; background: url(x)', 0.5)).toBe('rgba(0, 0, 0, 0.5)');
  });
});

describe('changelog', () => {
  const answer = { version: '0.11.1', title: 'T', items: [] };
  it.each([
    ['the running version, not seen', answer, null, true],
    ['another version', { ...answer, version: '0.12.0' }, null, false],
    ['a version closed before', answer, '0.11.1', false],
    ['no answer', null, null, false],
    ['an empty answer', '', null, false],
  ])('%s', (_, given, seen, shown) => {
    expect(changelogToShow(given, '0.11.1', seen) !== null).toBe(shown);
  });
});

describe('tour records', () => {
  it('reads and appends the one-key marks', () => {
    expect(isTourFinished([{ 'new-first-book': true }, { 'home-basic': true }], 'home-basic')).toBe(true);
    expect(isTourFinished([{ 'home-basic': false }], 'home-basic')).toBe(false);
    expect(isTourFinished(undefined, 'home-basic')).toBe(false);
    expect(withTourFinished([{ a: true }], 'home-basic')).toEqual([{ a: true }, { 'home-basic': true }]);
  });
});
