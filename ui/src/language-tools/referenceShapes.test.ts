import { describe, expect, it } from 'vitest';

import { articleBlocks, capitalisedWords, groupedDefinitions, tenseShape } from './referenceShapes';

describe('dictionary grouping', () => {
  const definition = (pos: string, id: string) => ({ definitionId: id, pos, definition: `def ${id}` });
  it.each([
    [['nom', 'nom', 'verbe', 'nom'], [['nom', 2], ['verbe', 1], ['nom', 1]]],
    [['', ''], [['', 2]]],
    [[], []],
  ])('parts %j give the groups %j', (parts, groups) => {
    const grouped = groupedDefinitions(parts.map((pos, index) => definition(pos, String(index))));
    expect(grouped.map((group) => [group.pos, group.definitions.length])).toEqual(groups);
  });
});

describe('conjugation grid', () => {
  it.each([
    ['a text alone', 'chantant', { kind: 'text', text: 'chantant' }],
    ['one person only', { thirdPersonSingular: 'chante' }, { kind: 'grid', forms: [{ person: 'il', form: 'chante' }] }],
    [
      'singular on the left, plural on the right, empty forms left out',
      { thirdPersonPlural: 'chantent', firstPersonSingular: 'chante', secondPersonPlural: '', firstPersonPlural: 'chantons', secondPersonSingular: 'chantes' },
      { kind: 'grid', forms: [{ person: 'je', form: 'chante' }, { person: 'nous', form: 'chantons' }, { person: 'tu', form: 'chantes' }, { person: 'ils', form: 'chantent' }] },
    ],
    ['an object without forms', { firstPersonSingular: '' }, { kind: 'nothing' }],
    ['a list', ['a'], { kind: 'nothing' }],
  ])('%s', (_, value, shape) => {
    expect(tenseShape(value)).toEqual(shape);
  });

  it('capitalises each word of a mood', () => {
    expect(capitalisedWords('subjonctif présent')).toBe('Subjonctif Présent');
    expect(capitalisedWords('impératif')).toBe('Impératif');
  });
});

describe('encyclopedia sections', () => {
  it('reads headings of levels 2 to 4, paragraphs, and drops blank lines', () => {
    const extract = ['Intro.', '', '== Histoire ==', '===Gardiens===', ' ==== Vie ==== ', '== Faux ===', '=== Trop ==', '===== Cinq =====', 'Fin.'].join('\n');
    expect(articleBlocks(extract)).toEqual([
      { kind: 'paragraph', text: 'Intro.' },
      { kind: 'heading', level: 2, text: 'Histoire' },
      { kind: 'heading', level: 3, text: 'Gardiens' },
      { kind: 'heading', level: 4, text: 'Vie' },
      { kind: 'paragraph', text: '== Faux ===' },
      { kind: 'paragraph', text: '=== Trop ==' },
      { kind: 'paragraph', text: '===== Cinq =====' },
      { kind: 'paragraph', text: 'Fin.' },
    ]);
  });
});
