// The right bar: its home and editor components come with the screens they
// open; until then it takes no room.
export function RightBar() {
  return null;
}
