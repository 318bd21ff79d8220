// Word definitions; empty until the language tools are built.
export function Dictionary() {
  return <div className="h-full" />;
}
