// Conversions between generated text, HTML and the editor document used by
// the AI tools. Generated and imported text becomes editor content only as
// text nodes, never as HTML, so markup inside it stays text.
import type { JSONContent } from '@tiptap/core';

// The generated text without a leading "starting" marker (any case, at most
// three dots and any blanks after it), trimmed.
export function withoutStartingMarker(text: string): string {
  return text.replace(/^starting(?![\p{L}\d])\.{0,3}\s*/iu, '').trim();
}

// The paragraphs of a generated text: split at every run of line feeds,
// each part trimmed, empty parts dropped.
export function paragraphTexts(text: string): string[] {
  return text
    .split(/\n+/)
    .map((part) => part.trim())
    .filter((part) => part !== '');
}

// The short story's blocks: split at every blank line (a line feed, any
// blanks, a line feed), each trimmed.
export function storyBlocks(text: string): string[] {
  return text.split(/\n\s*\n/).map((part) => part.trim());
}

export function paragraphNodes(texts: string[]): JSONContent[] {
  return texts.map((text) => (text === '' ? { type: 'paragraph' } : { type: 'paragraph', content: [{ type: 'text', text }] }));
}

// The word count of a story: apostrophes and hyphens count as blanks.
export function storyWordCount(text: string): number {
  return text
    .replace(/['-]/g, ' ')
    .replace(/\s+/g, ' ')
    .trim()
    .split(' ')
    .filter((part) => part !== '').length;
}

const entities: Record<string, string> = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0', '#39': "'" };

// HTML reduced to text: line breaks, paragraphs, headings and divisions
// become line feeds, other tags go, runs of line feeds become two, each run
// of whitespace keeps only its first character, and the basic character
// references are decoded once (so "&amp;lt;" reads "&lt;").
export function htmlToText(html: string): string {
  return html
    .replace(/<br\s*\/?>/gi, '\n')
    .replace(/<\/?(?:p|h[1-6]|div)(?:\s[^>]*)?>/gi, '\n')
    .replace(/<[^>]*(?:>|$)/g, '')
    .replace(/(?:\n[ \t]*){2,}/g, '\n\n')
    .trim()
    .replace(/(\s)\s+/g, '$1')
    .replace(/&(amp|lt|gt|quot|apos|nbsp|#39);/g, (_, name: string) => entities[name])
    .trim();
}

// The text of a stored document for the ghost writer's directive: each
// block on a line of its own, a hard break as a line feed, the characters
// as written.
export function documentToText(document: JSONContent | null | undefined): string {
  const lines: string[] = [];
  const inline = (node: JSONContent): string =>
    node.type === 'text' ? (node.text ?? '') : node.type === 'hardBreak' ? '\n' : (node.content ?? []).map(inline).join('');
  const walk = (node: JSONContent) => {
    const children = node.content ?? [];
    if (children.length > 0 && children.every((child) => child.type === 'text' || child.type === 'hardBreak')) lines.push(inline(node));
    else if (children.length === 0 && node.type !== 'doc') lines.push('');
    else children.forEach(walk);
  };
  if (document) walk(document);
  return lines.join('\n').trim();
}
