// The corrector's bookkeeping as pure functions: which paragraphs changed,
// the check's answer renumbered to document paragraphs, and the ranges and
// badges drawn for the kept errors.

export interface CorrectorError {
  // from 1: a line of the sent text in the answer, a top-level text block of
  // the document in every list kept here
  paragraphIndex: number;
  startIndex: number;
  endIndex: number;
  code: string;
  message?: string;
  word?: string;
}

export interface CheckAnswer {
  grammarErrors?: CorrectorError[];
  spellingErrors?: CorrectorError[];
}

// Every position when the number of blocks changed (and at the first
// check), else the positions whose text differs.
export function changedPositions(last: string[] | null, texts: string[]): number[] {
  if (last === null || last.length !== texts.length) return texts.map((_, index) => index);
  return texts.flatMap((text, index) => (text === last[index] ? [] : [index]));
}

// The error map after an applied check: the changed positions emptied,
// positions past the document's end dropped, each answered error put at
// the changed position its line stands for (renumbered from 1).
export function appliedCheck(map: Map<number, CorrectorError[]>, changed: number[], blockCount: number, answer: CheckAnswer): Map<number, CorrectorError[]> {
  const next = new Map([...map].filter(([position]) => position < blockCount && !changed.includes(position)));
  for (const position of changed) next.set(position, []);
  for (const error of [...(answer.grammarErrors ?? []), ...(answer.spellingErrors ?? [])]) {
    const position = changed[error.paragraphIndex - 1];
    if (position === undefined) continue;
    next.get(position)!.push({ ...error, paragraphIndex: position + 1 });
  }
  return next;
}

export interface CorrectorEntry {
  error: CorrectorError;
  excerpt: string;
}

// The shown list: positions in ascending order, each in its check's order.
export function shownEntries(map: Map<number, CorrectorError[]>, texts: string[]): CorrectorEntry[] {
  return [...map.keys()]
    .sort((a, b) => a - b)
    .flatMap((position) => map.get(position)!.map((error) => ({ error, excerpt: (texts[position] ?? '').slice(error.startIndex, error.endIndex) })));
}

export const drawnCodes = ['O', 'G', 'P', 'S'];

export interface Underline {
  from: number;
  to: number;
  code: string;
}

export interface Badge {
  at: number;
  codes: string[];
}

// Codes of a badge: those outside the four drawn ones first, then O, G, P, S.
function badgeOrder(codes: string[]): string[] {
  const known = drawnCodes.filter((code) => codes.includes(code));
  return [...codes.filter((code) => !drawnCodes.includes(code)), ...known];
}

// `contentStarts`: where each top-level text block's content starts. An
// error whose block or range does not exist draws nothing; overlapping or
// touching ranges share one badge at the end of their union.
export function highlightsOf(errors: CorrectorError[], contentStarts: number[], contentSize: number): { underlines: Underline[]; badges: Badge[] } {
  const underlines: Underline[] = [];
  for (const error of errors) {
    const start = contentStarts[error.paragraphIndex - 1];
    if (start === undefined) continue;
    const from = start + error.startIndex;
    const to = start + error.endIndex;
    if (!(from < to) || to > contentSize) continue;
    underlines.push({ from, to, code: error.code });
  }
  const merged: { from: number; to: number; codes: string[] }[] = [];
  for (const range of [...underlines].sort((a, b) => a.from - b.from)) {
    const last = merged.at(-1);
    if (last && range.from <= last.to) {
      last.to = Math.max(last.to, range.to);
      if (!last.codes.includes(range.code)) last.codes.push(range.code);
    } else merged.push({ from: range.from, to: range.to, codes: [range.code] });
  }
  return { underlines, badges: merged.map((range) => ({ at: range.to, codes: badgeOrder(range.codes) })) };
}
