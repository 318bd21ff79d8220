// The usage-cost rule of every AI answer: spent on the user's own key, the
// price adds to the spend; otherwise the service answers the credits left,
// which replace the ones shown. An answer without a price changes nothing
// (the credits would otherwise fall to 0 for want of a figure).
export interface UsageFigures {
  totalCredits: number;
  totalPrice: number;
}

export interface CostFigures {
  useYourKey?: unknown;
  totalPrice?: unknown;
}

export type UsageChange = { spend: number } | { credits: number } | null;

export function usageChangeOf(answer: CostFigures): UsageChange {
  const price = answer.totalPrice;
  if (typeof price !== 'number' || !Number.isFinite(price)) return null;
  return answer.useYourKey === true ? { spend: price } : { credits: price };
}

export function applyUsageCost(figures: UsageFigures, answer: CostFigures): UsageFigures {
  const change = usageChangeOf(answer);
  if (change === null) return figures;
  return 'spend' in change ? { ...figures, totalPrice: figures.totalPrice + change.spend } : { ...figures, totalCredits: change.credits };
}
