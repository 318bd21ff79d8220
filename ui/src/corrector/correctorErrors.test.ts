import { describe, expect, it } from 'vitest';

import { appliedCheck, changedPositions, highlightsOf, shownEntries, type CorrectorError } from './correctorErrors';

const error = (paragraphIndex: number, startIndex: number, endIndex: number, code = 'G'): CorrectorError => ({ paragraphIndex, startIndex, endIndex, code, message: code });
const ten = Array.from({ length: 10 }, (_, index) => `Paragraphe ${index + 1}`);

describe('changed paragraphs', () => {
  it.each([
    ['the first check sends all', null, ['a', 'b'], [0, 1]],
    ['one typed in', ten, ten.map((text, index) => (index === 3 ? `${text}!` : text)), [3]],
    ['a paragraph inserted sends all', ['a', 'b'], ['a', 'x', 'b'], [0, 1, 2]],
    ['a paragraph removed sends the rest', ['a', 'b', 'c'], ['a', 'c'], [0, 1]],
    ['a format change sends nothing', ['a', 'b'], ['a', 'b'], []],
  ])('%s', (_, last, texts, changed) => {
    expect(changedPositions(last, texts)).toEqual(changed);
  });
});

describe('an applied check', () => {
  it('renumbers the answer to the changed paragraphs and keeps the others', () => {
    const before = new Map([[0, [error(1, 0, 2)]], [3, [error(4, 0, 1)]]]);
    const after = appliedCheck(before, [3], 10, { grammarErrors: [error(1, 2, 5)], spellingErrors: [{ ...error(1, 6, 8, 'O'), word: 'erreurr' }] });
    expect([...after].map(([position, errors]) => [position, errors.map((each) => [each.paragraphIndex, each.startIndex, each.code])])).toEqual([
      [0, [[1, 0, 'G']]],
      [3, [[4, 2, 'G'], [4, 6, 'O']]],
    ]);
  });

  it('clears a changed paragraph the answer finds nothing in and drops paragraphs that are gone', () => {
    const before = new Map([[0, [error(1, 0, 2)]], [2, [error(3, 0, 1)]]]);
    const after = appliedCheck(before, [0, 1], 2, { grammarErrors: [error(5, 0, 1)] });
    expect([...after]).toEqual([[0, []], [1, []]]);
  });

  it('lists the kept errors in paragraph order with their excerpts', () => {
    const map = new Map([[2, [error(3, 0, 4)]], [0, [error(1, 3, 5), error(1, 0, 2, 'O')]]]);
    expect(shownEntries(map, ['Un sa va', 'b', 'Trois'])).toEqual([
      { error: error(1, 3, 5), excerpt: 'sa' },
      { error: error(1, 0, 2, 'O'), excerpt: 'Un' },
      { error: error(3, 0, 4), excerpt: 'Troi' },
    ]);
  });
});

describe('highlights', () => {
  it.each([
    ['two touching ranges share one badge, O before G', [error(1, 5, 9, 'G'), error(1, 9, 12, 'O')], [[6, 10, 'G'], [10, 13, 'O']], [[13, ['O', 'G']]]],
    ['apart they keep their own', [error(1, 0, 2, 'S'), error(2, 1, 3, 'P')], [[1, 3, 'S'], [21, 23, 'P']], [[3, ['S']], [23, ['P']]]],
    ['nested ranges of one code', [error(1, 0, 10, 'G'), error(1, 2, 4, 'G')], [[1, 11, 'G'], [3, 5, 'G']], [[11, ['G']]]],
    ['an unknown code comes first', [error(1, 0, 4, 'G'), error(1, 1, 3, 'X'), error(1, 2, 3, 'S')], [[1, 5, 'G'], [2, 4, 'X'], [3, 4, 'S']], [[5, ['X', 'G', 'S']]]],
    ['an empty range, a missing block and a range past the end draw nothing', [error(1, 4, 4), error(3, 0, 1), error(2, 0, 50)], [], []],
  ])('%s', (_, errors, underlines, badges) => {
    const drawn = highlightsOf(errors, [1, 20], 40);
    expect(drawn.underlines.map(({ from, to, code }) => [from, to, code])).toEqual(underlines);
    expect(drawn.badges.map(({ at, codes }) => [at, codes])).toEqual(badges);
  });
});
