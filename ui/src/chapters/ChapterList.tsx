// The open book's chapters; empty until the chapter screens are built.
export function ChapterList() {
  return <div className="h-full" />;
}
