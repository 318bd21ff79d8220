import { ArrowLeft, ExternalLink, Library, SearchX } from 'lucide-react';
import { useState } from 'react';

import { useAlerts } from '../alerts/AlertContext';
import { isWebAddress } from '../ai/webAddress';
import { useWebService } from '../api/useWebService';
import { EmptyState } from '../components/EmptyState';
import { useTranslations } from '../i18n/useTranslations';
import { openUrl } from '../platform';
import { messageOf } from '../shared/messageOf';
import { articleBlocks } from './referenceShapes';
import { ToolBody, ToolScreen, ToolSearch } from './ToolLayout';

interface Found {
  title: string;
  snippet: string;
}

interface Article {
  title: string;
  extract: string;
  url: string;
}

const headingLook = { 2: 'text-lg text-primary', 3: 'text-base', 4: 'text-sm' } as const;

// Panel 9: article search, article reading, and the full article opened
// in the system browser (web addresses only).
export function Encyclopedia() {
  const t = useTranslations('encyclopediaTool');
  const web = useWebService();
  const { errorMessage } = useAlerts();
  const [query, setQuery] = useState('');
  const [loading, setLoading] = useState(false);
  const [results, setResults] = useState<Found[]>([]);
  const [searched, setSearched] = useState(false);
  const [article, setArticle] = useState<Article | null>(null);

  const search = async () => {
    if (query.trim() === '') return;
    setLoading(true);
    setArticle(null);
    try {
      const answer = await web.get('encyclopedia/search', { query });
      setResults(Array.isArray(answer) ? (answer as Found[]) : []);
      setSearched(true);
    } catch (failure) {
      setResults([]);
      errorMessage(messageOf(failure) ?? t('errorUnknown'));
    } finally {
      setLoading(false);
    }
  };

  const open = async (title: string) => {
    setLoading(true);
    try {
      setArticle((await web.get('encyclopedia/article', { title })) as Article);
    } catch (failure) {
      errorMessage(messageOf(failure) ?? t('errorUnknown'));
    } finally {
      setLoading(false);
    }
  };

  const list = searched ? (
    results.length > 0 ? (
      <ul className="flex flex-col gap-2">
        {results.map((found) => (
          <li key={found.title}>
            <button type="button" onClick={() => void open(found.title)} className="w-full cursor-pointer rounded-xl border border-secondary bg-dark-background p-3 text-left hover:border-primary">
              <span className="block font-semibold">{found.title}</span>
              <span className="block text-sm text-text-secondary">{found.snippet}</span>
            </button>
          </li>
        ))}
      </ul>
    ) : (
      <EmptyState icon={SearchX} title={t('noResultsTitle')} description={t('noResultsDescription')} />
    )
  ) : null;

  const reading = article && (
    <article className="flex flex-col gap-3">
      <button type="button" aria-label="←" onClick={() => setArticle(null)} className="w-fit cursor-pointer rounded-lg p-1.5 text-muted hover:bg-secondary hover:text-text-primary">
        <ArrowLeft size={18} aria-hidden />
      </button>
      <h3 className="font-display text-xl">{article.title}</h3>
      {articleBlocks(article.extract ?? '').map((block, index) =>
        block.kind === 'heading' ? (
          <h4 key={index} className={`font-semibold ${headingLook[block.level]}`} data-level={block.level}>
            {block.text}
          </h4>
        ) : (
          <p key={index} className="text-sm leading-relaxed">
            {block.text}
          </p>
        ),
      )}
      <a
        href={article.url}
        onClick={(event) => {
          event.preventDefault();
          if (isWebAddress(article.url)) void openUrl(article.url).catch(() => {});
        }}
        className="inline-flex items-center gap-1.5 text-sm text-primary underline"
      >
        <ExternalLink size={14} aria-hidden />
        {t('viewOnWikipedia')}
      </a>
    </article>
  );

  return (
    <ToolScreen testId="encyclopedia-tool">
      <ToolSearch fieldName={t('fieldName')} icon={Library} value={query} setValue={setQuery} placeholder={t('searchPlaceholder')} actionLabel={t('searchAction')} onSearch={() => void search()} />
      <ToolBody loading={loading} loadingText={t('loading')} emptyIcon={Library} emptyTitle={t('fieldName')} emptyDescription={t('description')} result={reading || list} />
    </ToolScreen>
  );
}
