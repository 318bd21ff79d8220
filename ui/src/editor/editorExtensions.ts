import type { Extensions } from '@tiptap/core';
import TextAlign from '@tiptap/extension-text-align';
import StarterKit from '@tiptap/starter-kit';

import { correctionHighlight } from '../corrector/correctionHighlight';
import { frenchTypography } from './frenchTypography';

// The nodes and marks of a chapter document: the starter kit (underline
// included) and alignment of paragraphs and headings.
export const documentExtensions = (): Extensions => [
  StarterKit,
  TextAlign.configure({ types: ['heading', 'paragraph'], alignments: ['left', 'center', 'right', 'justify'] }),
];

// The writing editor's: the document's, the corrector's marks, and French
// typography on what is typed.
export const writingExtensions = (): Extensions => [...documentExtensions(), correctionHighlight, frenchTypography];

// The empty document of the editor.
export const emptyDocument = { type: 'doc', content: [{ type: 'paragraph', content: [] }] };
