import { emptyDocument } from './editorExtensions';

// A version's stored text as a document: the empty document for an empty
// text, and `null` for a text that is not a document's JSON.
export function documentOf(content: unknown): object | null {
  if (content === '' || content === null || content === undefined) return emptyDocument;
  if (typeof content === 'object') return content;
  if (typeof content !== 'string') return null;
  try {
    const value: unknown = JSON.parse(content);
    return value && typeof value === 'object' && !Array.isArray(value) ? value : null;
  } catch {
    return null;
  }
}
