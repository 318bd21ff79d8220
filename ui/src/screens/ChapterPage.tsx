// The chapter route; its editor comes with the chapter screens.
export function ChapterPage() {
  return <section className="h-full" />;
}
