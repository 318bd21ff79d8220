import type { Editor, JSONContent } from '@tiptap/core';

import { paragraphNodes, paragraphTexts, withoutStartingMarker } from '../text/conversions';

// Puts blocks after everything the document holds, or in place of an
// empty document, and leaves the selection at the end.
export function appendBlocks(editor: Editor, blocks: JSONContent[]): void {
  if (blocks.length === 0) return;
  const { doc } = editor.state;
  const target = doc.textContent.trim() === '' ? { from: 0, to: doc.content.size } : doc.content.size;
  editor.chain().insertContentAt(target, blocks).focus('end').run();
}

// The generated text as the preview shows it, one paragraph per run of
// lines, as text nodes: markup inside it stays text.
export function insertGeneratedText(editor: Editor | null, generated: string): boolean {
  const texts = paragraphTexts(withoutStartingMarker(generated));
  if (!editor || texts.length === 0) return false;
  appendBlocks(editor, paragraphNodes(texts));
  return true;
}
