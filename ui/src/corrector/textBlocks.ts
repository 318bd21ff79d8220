import type { Node as ProseMirrorNode } from '@tiptap/pm/model';

// The top-level text blocks of a document (paragraphs and headings; blocks
// nested in lists or quotations are not among them), with where each one's
// content starts.
export function topLevelTextBlocks(doc: ProseMirrorNode): { text: string; contentStart: number }[] {
  const blocks: { text: string; contentStart: number }[] = [];
  doc.forEach((node, offset) => {
    if (node.isTextblock) blocks.push({ text: node.textContent, contentStart: offset + 1 });
  });
  return blocks;
}
