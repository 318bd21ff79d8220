import { useCallback } from 'react';

import { useCredits } from '../../book/BookContext';
import { usageChangeOf, type CostFigures } from './usageCost';

// Applies an answer's cost to the figures as they are at that moment, so
// answers arriving in any order add up.
export function useUsageCost(): (answer: CostFigures) => void {
  const { setTotalCredits, setTotalPrice } = useCredits();
  return useCallback(
    (answer: CostFigures) => {
      const change = usageChangeOf(answer);
      if (change === null) return;
      if ('spend' in change) setTotalPrice((spent) => spent + change.spend);
      else setTotalCredits(change.credits);
    },
    [setTotalCredits, setTotalPrice],
  );
}
