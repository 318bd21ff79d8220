import { Coins } from 'lucide-react';

import { useCredits } from '../book/BookContext';

export function CreditsBadge() {
  const { totalCredits } = useCredits();
  return (
    <span className="inline-flex items-center gap-1.5 rounded-xl bg-primary/10 px-3 py-1.5 text-xs font-semibold text-primary">
      <Coins size={14} aria-hidden />
      {`${Math.round(totalCredits)} crédits`}
    </span>
  );
}
