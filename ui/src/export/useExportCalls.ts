import { useMemo } from 'react';

import { httpFetch } from '../api';
import { appSettings } from '../app/appSettings';
import { useBook } from '../book/BookContext';
import { exportBook, getBookExportInfo } from '../commands';
import type { ChapterExportInfo, ChapterSelectionParam, ExportFormat } from '../commands/records/books';
import { useWebService } from '../api/useWebService';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useSession } from '../session/SessionContext';

// The document, or `null` when the exporter refused to make it.
export type ExportedDocument = Blob | null;

const mediaTypes: Record<ExportFormat, string> = {
  pdf: 'application/pdf',
  docx: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document',
  epub: 'application/epub+zip',
};

// The export page's calls. A book kept only here, or any book while
// offline, is listed and exported by the program itself; a server book
// online by the web service, which makes the document.
export function useExportCalls() {
  const { book } = useBook();
  const { isCurrentlyOffline } = useOfflineMode();
  const server = useWebService();
  const bookId = book?.bookId ?? '';
  const localBook = book?.localBook === true;
  const token = useSession().session.accessToken;
  return useMemo(() => {
    const isLocal = () => isCurrentlyOffline() || localBook;

    const exportHere = async (format: ExportFormat, chapters: ChapterSelectionParam[]): Promise<ExportedDocument> => {
      let bytes: number[];
      try {
        bytes = await exportBook({ bookId, format, selections: chapters });
      } catch {
        return null;
      }
      return new Blob([Uint8Array.from(bytes)], { type: mediaTypes[format] });
    };

    // Sent without the language and platform query and read as the
    // document itself, not through the service's answer reader.
    const exportThere = async (format: ExportFormat, chapters: ChapterSelectionParam[]): Promise<ExportedDocument> => {
      const answer = await httpFetch(new URL('book/export', appSettings.apiUrl).toString(), {
        method: 'POST',
        headers: { Authorization: `Bearer ${token}`, 'Content-Type': 'application/json' },
        body: JSON.stringify({ bookId, format, chapters }),
      });
      if (!answer.ok) return null;
      return answer.blob();
    };

    return {
      listChapters: async (): Promise<ChapterExportInfo[]> =>
        isLocal()
          ? await getBookExportInfo(bookId)
          : ((await server.get('book/chapters/export-info', { id: bookId })) as ChapterExportInfo[]),
      exportDocument: (format: ExportFormat, chapters: ChapterSelectionParam[]) =>
        isLocal() ? exportHere(format, chapters) : exportThere(format, chapters),
    };
  }, [bookId, localBook, isCurrentlyOffline, server, token]);
}

export type ExportCalls = ReturnType<typeof useExportCalls>;
