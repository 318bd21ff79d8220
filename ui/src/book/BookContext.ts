import type { Editor } from '@tiptap/core';
import { createContext, useContext, type Dispatch, type SetStateAction } from 'react';

import type { BookToolsSettings } from '../commands/records/books';
import type { ChapterProps } from '../commands/records/chapters';

// The open book as the frame and the book screens read it.
export interface OpenBook {
  bookId: string;
  title: string;
  subTitle: string;
  summary: string;
  publicationDate: unknown;
  desiredWordCount: number;
  totalWordCount: number;
  // False when the book's AI assistant is switched off.
  sorvaneEnabled: boolean;
  tools: BookToolsSettings;
  seriesId: unknown;
  serie: unknown;
  // "data:image/jpeg;base64,..." or the empty text.
  coverImage: string;
  // Read from the local database rather than the web service.
  localBook: boolean;
}

export interface BookState {
  book: OpenBook | null;
  setBook: Dispatch<SetStateAction<OpenBook | null>>;
}

export const BookContext = createContext<BookState>({ book: null, setBook: () => {} });
export const useBook = () => useContext(BookContext);

export interface ChapterState {
  chapter: ChapterProps | undefined;
  setChapter: (chapter: ChapterProps | undefined) => void;
}

export const ChapterContext = createContext<ChapterState>({ chapter: undefined, setChapter: () => {} });
export const useChapter = () => useContext(ChapterContext);

// The one rich-text editor instance of the main window, none before it is
// made; `revision` changes with every transaction, so readers render again.
export const EditorContext = createContext<{ editor: Editor | null; revision?: unknown }>({ editor: null });
export const useEditor = () => useContext(EditorContext);

export interface CreditsState {
  totalCredits: number;
  totalPrice: number;
  // Updates read-modify-write: several answers may arrive at once.
  setTotalCredits: Dispatch<SetStateAction<number>>;
  setTotalPrice: Dispatch<SetStateAction<number>>;
}

export const CreditsContext = createContext<CreditsState>({
  totalCredits: 0,
  totalPrice: 0,
  setTotalCredits: () => {},
  setTotalPrice: () => {},
});
export const useCredits = () => useContext(CreditsContext);
