// The right bar's column: its home and editor components come with the
// screens they open.
export function RightBar() {
  return <aside className="w-14 shrink-0" aria-hidden />;
}
