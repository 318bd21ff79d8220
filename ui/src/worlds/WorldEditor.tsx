// The book's worlds; empty until the world screens are built.
export function WorldEditor() {
  return <div className="h-full" />;
}
