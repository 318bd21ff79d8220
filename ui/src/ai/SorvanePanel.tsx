// The AI assistant's panel; empty until its screens are built.
export function SorvanePanel() {
  return <div className="h-full" />;
}
