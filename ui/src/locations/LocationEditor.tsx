// The book's locations; empty until the location screens are built.
export function LocationEditor() {
  return <div className="h-full" />;
}
