// Encyclopedia articles; empty until the language tools are built.
export function Encyclopedia() {
  return <div className="h-full" />;
}
