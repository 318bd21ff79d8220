// Verb conjugation; empty until the language tools are built.
export function Temporin() {
  return <div className="h-full" />;
}
