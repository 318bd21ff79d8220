// True when a text holds a tag, an entity or a group between braces on one
// line. A fresh expression per call: a global expression keeps its match
// position between tests.
export function containsMarkup(text: string): boolean {
  return /(<.*?>)|(&.*?;)|({.*?})/gim.test(text);
}
