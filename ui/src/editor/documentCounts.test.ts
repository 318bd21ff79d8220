import { getSchema } from '@tiptap/core';
import { Node } from '@tiptap/pm/model';
import { describe, expect, it } from 'vitest';

import { countPages, countParagraphs, countWords, countWordsOfText } from './documentCounts';
import { documentExtensions } from './editorExtensions';

const schema = getSchema(documentExtensions());
const paragraph = (text?: string) => ({ type: 'paragraph', content: text ? [{ type: 'text', text }] : [] });
const docOf = (...content: object[]) => Node.fromJSON(schema, { type: 'doc', content });

describe('the footer counts', () => {
  it.each([
    ['« mot » with no-break spaces', '«\u00a0mot\u00a0»', 3],
    ["l'histoire", "l'histoire", 2],
    ['porte-clés', 'porte-clés', 2],
    ['runs of tabs, line feeds and U+FEFF', ' un\t\tdeux\n\ufefftrois\u2009quatre ', 4],
    ['white space alone', ' \u00a0\u202f ', 0],
  ])('counts %s as %s words', (_case, text, words) => {
    expect(countWordsOfText(text)).toBe(words);
  });

  it.each([
    ['two paragraphs Bonjour and monde', docOf(paragraph('Bonjour'), paragraph('monde')), 2, 2],
    ['the empty document', docOf(paragraph()), 0, 0],
    ['a hard break between two words', docOf({ type: 'paragraph', content: [{ type: 'text', text: 'un' }, { type: 'hardBreak' }, { type: 'text', text: 'deux' }] }), 2, 1],
    ['a heading over a blank paragraph', docOf({ type: 'heading', attrs: { level: 1 }, content: [{ type: 'text', text: 'Titre' }] }, paragraph(' ')), 1, 0],
    [
      'paragraphs inside a list and a quote',
      docOf(
        { type: 'bulletList', content: [{ type: 'listItem', content: [paragraph('un')] }] },
        { type: 'blockquote', content: [paragraph('deux'), paragraph('trois')] },
      ),
      3,
      3,
    ],
  ])('%s: %s words, %s paragraphs', (_case, doc, words, paragraphs) => {
    expect(countWords(doc)).toBe(words);
    expect(countParagraphs(doc)).toBe(paragraphs);
  });

  it.each([
    [0, 0],
    [1, 1],
    [300, 1],
    [301, 2],
  ])('%s words make %s pages', (words, pages) => {
    expect(countPages(words)).toBe(pages);
  });
});
