import { describe, expect, it } from 'vitest';

import { dialogueTypes, narrativePersons, offeredAt, presetOf, themePresets, verbTenses } from './writingOptions';

describe('writing options by level', () => {
  it.each([
    ['1', 6, 3, 3],
    ['2', 12, 5, 4],
    ['0', 21, 7, 5],
    ['3', 21, 7, 5],
  ])('level %s offers %i presets, %i persons and %i dialogue types', (level, presets, persons, dialogues) => {
    expect(offeredAt(themePresets, level)).toHaveLength(presets);
    expect(offeredAt(narrativePersons, level)).toHaveLength(persons);
    expect(offeredAt(dialogueTypes, level)).toHaveLength(dialogues);
  });

  it('a beginner is offered the rows of the table in their order', () => {
    expect(offeredAt(themePresets, '1').map((row) => row.value)).toEqual(['0', '3', '10', '13', '17', '20']);
    expect(verbTenses).toHaveLength(21);
  });

  it('preset 10 fills the five fields; row 0 fills nothing', () => {
    expect(presetOf('10')).toEqual({ tone: 'Amour interdit, passion à travers les âges', atmosphere: 'Châteaux majestueux, bals somptueux', verbTense: '1', person: '3', dialogueType: '1' });
    expect(presetOf('0')).toBeNull();
    expect(presetOf('21')).toBeNull();
  });
});
