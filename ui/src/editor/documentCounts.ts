import type { Node as ProseMirrorNode } from '@tiptap/pm/model';

// The footer's figures of a document.

const WORDS_PER_PAGE = 300;

// Apostrophes and hyphens join nothing: "l'histoire" and "porte-clés" are two words each.
const joiners = /['-]/g;
// Every white space the footer separates words at, U+FEFF included.
const whiteSpace = /[\s\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000\ufeff]+/g;

export function countWordsOfText(text: string): number {
  const spaced = text.replace(joiners, ' ').replace(whiteSpace, ' ').trim();
  return spaced === '' ? 0 : spaced.split(' ').filter((piece) => piece !== '').length;
}

// Blocks and hard breaks separate words: two paragraphs "Bonjour" and
// "monde" are two words, not "Bonjourmonde".
export function countWords(doc: ProseMirrorNode): number {
  return countWordsOfText(doc.textBetween(0, doc.content.size, '\n', '\n'));
}

export const countPages = (words: number) => Math.ceil(words / WORDS_PER_PAGE);

// Paragraphs holding more than white space, at any depth; headings are not paragraphs.
export function countParagraphs(doc: ProseMirrorNode): number {
  let count = 0;
  doc.descendants((node) => {
    if (node.type.name === 'paragraph') {
      if (node.textContent.trim() !== '') count += 1;
      return false;
    }
    return true;
  });
  return count;
}
