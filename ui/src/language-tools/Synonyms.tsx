// Synonyms and antonyms; empty until the language tools are built.
export function Synonyms() {
  return <div className="h-full" />;
}
