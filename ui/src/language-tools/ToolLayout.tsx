import { LoaderCircle, type LucideIcon } from 'lucide-react';
import type { ReactNode } from 'react';

import { EmptyState } from '../components/EmptyState';
import { FieldRow } from '../components/FieldRow';
import { TextInput } from '../components/TextInput';

interface SearchProps {
  fieldName: string;
  icon: LucideIcon;
  value: string;
  setValue: (value: string) => void;
  placeholder: string;
  actionLabel: string;
  onSearch: () => void;
}

// The search row of a tool: only its action searches.
export function ToolSearch({ fieldName, icon, value, setValue, placeholder, actionLabel, onSearch }: SearchProps) {
  return (
    <FieldRow
      fieldName={fieldName}
      icon={icon}
      action={onSearch}
      actionLabel={actionLabel}
      actionIcon={icon}
      input={<TextInput value={value} setValue={(event) => setValue(event.target.value)} placeholder={placeholder} label={fieldName} />}
    />
  );
}

interface BodyProps {
  loading: boolean;
  loadingText: string;
  result: ReactNode | null;
  emptyIcon: LucideIcon;
  emptyTitle: string;
  emptyDescription: string;
}

// The result area: the loader while a request runs, the result when there
// is one, else the tool's empty state.
export function ToolBody({ loading, loadingText, result, emptyIcon, emptyTitle, emptyDescription }: BodyProps) {
  if (loading) {
    return (
      <p role="status" className="flex items-center justify-center gap-2 py-8 text-sm text-text-secondary">
        <LoaderCircle size={18} className="animate-spin text-primary" aria-hidden />
        {loadingText}
      </p>
    );
  }
  return result ?? <EmptyState icon={emptyIcon} title={emptyTitle} description={emptyDescription} />;
}

export function ToolScreen({ testId, children }: { testId: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-5 p-4" data-testid={testId}>
      {children}
    </div>
  );
}

export function ResultCard({ title, children }: { title?: string; children: ReactNode }) {
  return (
    <section className="rounded-xl border border-secondary bg-dark-background p-4">
      {title && <h4 className="mb-2 text-xs font-semibold uppercase tracking-wide text-primary">{title}</h4>}
      {children}
    </section>
  );
}
