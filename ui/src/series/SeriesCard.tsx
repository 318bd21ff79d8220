import { Library } from 'lucide-react';

import { Badge } from '../components/Badge';
import type { DisplaySeries } from '../home/library';
import { useTranslations } from '../i18n/useTranslations';

// One series of the library as a 2:3 card: its cover or an icon, its name
// and the number of its books.
export function SeriesCard({ series, onOpen }: { series: DisplaySeries; onOpen: () => void }) {
  const t = useTranslations('seriesCard');
  const count = series.books.length;
  return (
    <div
      role="button"
      tabIndex={0}
      aria-label={series.name}
      data-series-id={series.id}
      onClick={onOpen}
      onKeyDown={(event) => {
        if (event.key === 'Enter') onOpen();
      }}
      className="group relative aspect-[2/3] w-full cursor-pointer overflow-hidden rounded-2xl border border-primary/30 bg-tertiary shadow-lg transition-shadow duration-200 hover:shadow-2xl hover:border-primary/60"
    >
      {series.coverImage ? (
        <img src={series.coverImage} alt={series.name} className="h-full w-full object-cover" />
      ) : (
        <div className="flex h-full w-full items-center justify-center bg-gradient-to-br from-primary/20 to-dark-background">
          <Library size={56} strokeWidth={1.25} className="text-primary/80" aria-hidden />
        </div>
      )}
      <Badge floating size="sm">
        {count}
      </Badge>
      <div className="absolute inset-x-0 bottom-0 bg-gradient-to-t from-black/85 via-black/60 to-transparent px-3 pt-8 pb-3 text-white">
        <p className="truncate font-semibold">{series.name}</p>
        <p className="text-xs text-white/75">
          {count} {count > 1 ? t('books') : t('book')}
        </p>
      </div>
    </div>
  );
}
