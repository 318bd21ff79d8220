import { useCallback, useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { messageOf } from '../shared/messageOf';
import { useUsageCost } from '../ai/stream/useUsageCost';
import type { CostFigures } from '../ai/stream/usageCost';

// One request of a tool, the last answer to arrive winning. `ai`: the
// assistant's tabs apply the answer's cost, refuse an empty answer and keep
// their previous result after a failure; the reference panels clear theirs.
export function useLookup<T>({ ai, failureText, noResponseText }: { ai: boolean; failureText: string; noResponseText?: string }) {
  const { errorMessage } = useAlerts();
  const applyCost = useUsageCost();
  const [loading, setLoading] = useState(false);
  const [result, setResult] = useState<T | null>(null);

  const look = useCallback(
    async (ask: () => Promise<unknown>, read: (answer: unknown) => T | null) => {
      setLoading(true);
      try {
        const answer = await ask();
        if (ai && !answer) {
          errorMessage(noResponseText ?? failureText);
          return;
        }
        if (ai && typeof answer === 'object') applyCost(answer as CostFigures);
        setResult(read(answer));
      } catch (failure) {
        if (!ai) setResult(null);
        errorMessage(messageOf(failure) ?? failureText);
      } finally {
        setLoading(false);
      }
    },
    [ai, applyCost, errorMessage, failureText, noResponseText],
  );
  return { loading, result, look };
}

export const dataOf = <T,>(answer: unknown): T | null => ((answer as { data?: T } | null)?.data ?? null);
