// The bottom bar: the open chapter's counts come with the editor.
export function FooterBar() {
  return null;
}
