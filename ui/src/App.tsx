import { useEffect, useState } from 'react';
import { invoke } from './platform';

// Placeholder screen: shows what the back end answers to get_platform, so a
// build proves the whole road from the page to the dispatcher and back.
export default function App() {
  const [platform, setPlatform] = useState<string>('…');

  useEffect(() => {
    invoke('get_platform')
      .then((answer) => setPlatform(String(answer)))
      .catch((failure: unknown) => setPlatform(`error: ${String(failure)}`));
  }, []);

  return (
    <main className="flex min-h-screen items-center justify-center bg-neutral-900 text-neutral-100">
      <p className="text-lg">
        Velkora Inkarn · <span data-testid="platform">{platform}</span>
      </p>
    </main>
  );
}
