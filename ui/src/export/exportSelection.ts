// What the export page lets the user choose: the format, and for each listed
// chapter whether it is exported and in which of its stored versions.
import type { ChapterExportInfo, ChapterSelectionParam, ExportFormat } from '../commands/records/books';

// In the order of the format buttons.
export const exportFormats: ExportFormat[] = ['epub', 'pdf', 'docx'];

export interface SelectionEntry {
  chapterId: string;
  version: number;
  selected: boolean;
}

// Every chapter selected at its highest version (the list is ascending).
export const initialSelection = (chapters: ChapterExportInfo[]): SelectionEntry[] =>
  chapters.map((chapter) => ({ chapterId: chapter.chapterId, version: chapter.availableVersions.at(-1) ?? 1, selected: true }));

export const everySelected = (entries: SelectionEntry[]) => entries.every((entry) => entry.selected);

// Selects every chapter, unless all of them are selected already: then none.
export const flipAll = (entries: SelectionEntry[]): SelectionEntry[] => {
  const selected = !everySelected(entries);
  return entries.map((entry) => ({ ...entry, selected }));
};

export const flipOne = (entries: SelectionEntry[], chapterId: string): SelectionEntry[] =>
  entries.map((entry) => (entry.chapterId === chapterId ? { ...entry, selected: !entry.selected } : entry));

export const chooseVersion = (entries: SelectionEntry[], chapterId: string, version: number): SelectionEntry[] =>
  entries.map((entry) => (entry.chapterId === chapterId ? { ...entry, version } : entry));

// The selected chapters in list order, as the export asks for them.
export const chosenChapters = (entries: SelectionEntry[]): ChapterSelectionParam[] =>
  entries.filter((entry) => entry.selected).map(({ chapterId, version }) => ({ chapterId, version }));

const versionKeys: Record<number, string> = { 1: 'prompt', 2: 'draft', 3: 'refine', 4: 'review', 5: 'final' };

// A version chip's label: the version's name, or "V" and its number.
export const versionLabel = (version: number, t: (key: string) => string) =>
  versionKeys[version] ? t(`chapterVersions.${versionKeys[version]}`) : `V${version}`;

// The sheet (order -1) is named by its title alone.
export const chapterLabel = ({ chapterOrder, title }: ChapterExportInfo) =>
  chapterOrder === -1 ? title : `${chapterOrder}. ${title}`;

// "Title - Subtitle.pdf", or "Title.pdf" without a subtitle.
export const exportFileName = (title: string, subTitle: string, format: ExportFormat) =>
  `${subTitle !== '' ? `${title} - ${subTitle}` : title}.${format}`;
