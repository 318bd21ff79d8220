// The bottom bar: the open chapter's counts come with the editor.
export function FooterBar() {
  return <footer className="h-6 shrink-0" aria-hidden />;
}
