import type { Extensions } from '@tiptap/core';
import TextAlign from '@tiptap/extension-text-align';
import StarterKit from '@tiptap/starter-kit';

import { frenchTypography } from './frenchTypography';

// The nodes and marks of a chapter document: the starter kit (underline
// included) and alignment of paragraphs and headings.
export const documentExtensions = (): Extensions => [
  StarterKit,
  TextAlign.configure({ types: ['heading', 'paragraph'], alignments: ['left', 'center', 'right', 'justify'] }),
];

// The writing editor's: the document's, and French typography on what is typed.
export const writingExtensions = (): Extensions => [...documentExtensions(), frenchTypography];

// The empty document of the editor.
export const emptyDocument = { type: 'doc', content: [{ type: 'paragraph', content: [] }] };
