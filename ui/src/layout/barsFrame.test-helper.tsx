// The contexts the bars read, held in state so that a test can open and
// close books and chapters or go offline the way the frame does.
import { render } from '@testing-library/react';
import { useContext, useState, type ReactNode } from 'react';
import { MemoryRouter, useLocation } from 'react-router';
import { vi } from 'vitest';

import { AlertContext } from '../alerts/AlertContext';
import { BookContext, ChapterContext, type OpenBook } from '../book/BookContext';
import type { BookToolsSettings } from '../commands/records/books';
import type { ChapterProps } from '../commands/records/chapters';
import type { SyncedBookFull } from '../commands/records/sync';
import { OfflineModeContext, initialOfflineMode } from '../offline/OfflineModeContext';
import { SessionContext } from '../session/SessionContext';
import { SyncedBooksContext, type SyncedBooksState } from '../sync/SyncContexts';

export const tools = (on: Partial<BookToolsSettings> = {}): BookToolsSettings => ({
  characters: false,
  worlds: false,
  locations: false,
  spells: false,
  notes: false,
  ...on,
});

export const allTools = tools({ characters: true, worlds: true, locations: true, spells: true, notes: true });

export const bookOf = (fields: Partial<OpenBook> = {}): OpenBook => ({
  bookId: 'b1',
  title: 'Les Marées',
  subTitle: '',
  summary: '',
  publicationDate: null,
  desiredWordCount: 0,
  totalWordCount: 0,
  sorvaneEnabled: true,
  tools: allTools,
  seriesId: null,
  serie: null,
  coverImage: '',
  localBook: false,
  ...fields,
});

export const chapterOf = (chapterId: string, version: number): ChapterProps => ({
  chapterId,
  title: `Chapitre ${chapterId}`,
  chapterOrder: 1,
  chapterContent: { version, content: '{}', wordsCount: 0 },
});

export const summaryOf = (id: string, title: string) => ({ id, title, subTitle: null, lastUpdate: 0 }) as unknown as SyncedBookFull;

interface FrameOptions {
  book?: OpenBook | null;
  chapter?: ChapterProps;
  offline?: boolean;
  books?: Partial<SyncedBooksState>;
  path?: string;
}

const alertSpies = () => ({ errorMessage: vi.fn(), successMessage: vi.fn(), infoMessage: vi.fn(), warningMessage: vi.fn() });

export interface FrameHandle {
  book: OpenBook | null;
  chapter: ChapterProps | undefined;
  path: string;
  setBook: (book: OpenBook | null) => void;
  setChapter: (chapter: ChapterProps | undefined) => void;
  setOffline: (offline: boolean) => void;
  alerts: ReturnType<typeof alertSpies>;
}

// Renders `ui` in the frame's contexts. The handle's fields follow the
// frame's state; its setters must be called inside act().
export function renderInFrame(ui: ReactNode, options: FrameOptions = {}): FrameHandle {
  const handle = { alerts: alertSpies() } as FrameHandle;

  function PathProbe() {
    handle.path = useLocation().pathname;
    return null;
  }

  function Frame() {
    const [book, setBook] = useState<OpenBook | null>(options.book ?? null);
    const [chapter, setChapter] = useState<ChapterProps | undefined>(options.chapter);
    const [offline, setOffline] = useState(options.offline ?? false);
    Object.assign(handle, { book, chapter, setBook, setChapter, setOffline });
    const synced = { ...useContext(SyncedBooksContext), ...options.books };
    return (
      <MemoryRouter initialEntries={[options.path ?? '/']}>
        <PathProbe />
        <SessionContext.Provider value={{ session: { isConnected: true, accessToken: 'token-1', user: { id: 'u1', username: 'ana' } }, setSession: () => {} }}>
          <OfflineModeContext.Provider
            value={{
              offlineMode: { ...initialOfflineMode(true), isOffline: offline, isDatabaseInitialized: true },
              setOfflineMode: () => {},
              toggleOfflineMode: () => {},
              initializeDatabase: async () => true,
              isCurrentlyOffline: () => offline,
            }}
          >
            <AlertContext.Provider value={handle.alerts}>
              <SyncedBooksContext.Provider value={synced}>
                <BookContext.Provider value={{ book, setBook }}>
                  <ChapterContext.Provider value={{ chapter, setChapter }}>{ui}</ChapterContext.Provider>
                </BookContext.Provider>
              </SyncedBooksContext.Provider>
            </AlertContext.Provider>
          </OfflineModeContext.Provider>
        </SessionContext.Provider>
      </MemoryRouter>
    );
  }

  render(<Frame />);
  return handle;
}
