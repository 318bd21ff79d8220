import { describe, expect, it } from 'vitest';

import { bookTagsOf, suggestionsFor } from './tagSuggestions';

const options = ['Marie', 'Arthur', 'Bernard', 'Carla'].map((label) => ({ label, value: label.toLowerCase() }));

describe('tag suggestions', () => {
  it.each([
    ['ar', [], ['Marie', 'Arthur', 'Bernard']],
    ['ar', ['arthur'], ['Marie', 'Bernard', 'Carla']],
    ['AR', [], ['Marie', 'Arthur', 'Bernard']],
    ['  ', [], []],
    ['zz', [], []],
  ])('%j with %j chosen suggests %j', (search, selected, labels) => {
    expect(suggestionsFor(options, search, selected).map((option) => option.label)).toEqual(labels);
  });

  it('reads a tags answer with missing lists as empty ones', () => {
    expect(bookTagsOf({ characters: [{ label: 'Marie', value: 'm1' }, { label: 'x' }] })).toEqual({
      characters: [{ label: 'Marie', value: 'm1' }], locations: [], objects: [], worldElements: [],
    });
    expect(bookTagsOf(null).objects).toEqual([]);
  });
});
