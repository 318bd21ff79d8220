// The book's characters; empty until the character screens are built.
export function CharacterEditor() {
  return <div className="h-full" />;
}
