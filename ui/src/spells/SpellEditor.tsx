// The book's spells; empty until the spell screens are built.
export function SpellEditor() {
  return <div className="h-full" />;
}
