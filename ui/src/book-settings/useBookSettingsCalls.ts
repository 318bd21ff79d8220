import { useMemo } from 'react';

import { useBook } from '../book/BookContext';
import { getGuideline, updateBookBasicInfo, updateBookToolSetting, updateGuideline } from '../commands';
import type { BookToolName, GuideLineProps, UpdateBookBasicInfoData } from '../commands/records/books';
import { useWebService } from '../api/useWebService';
import { useOfflineMode } from '../offline/OfflineModeContext';
import { useLocalCopyQueue } from '../sync/localCopyQueue';
import type { SwitchName } from './settingsPages';

// The open book's settings calls: the local database when offline or for a
// book kept only here, the web service otherwise. Saved basic information
// of a server book is queued for its local copy; the tool switches and the
// guideline are not.
export function useBookSettingsCalls() {
  const { book } = useBook();
  const { isCurrentlyOffline } = useOfflineMode();
  const server = useWebService();
  const queueForCopy = useLocalCopyQueue();
  const bookId = book?.bookId ?? '';
  const localBook = book?.localBook === true;
  return useMemo(() => {
    const isLocal = () => isCurrentlyOffline() || localBook;
    return {
      isLocal,
      switchTool: async (tool: SwitchName, enabled: boolean): Promise<boolean> =>
        (isLocal()
          ? await updateBookToolSetting(bookId, tool as BookToolName, enabled)
          : await server.patch('book/tool-setting', { bookId, toolName: tool, enabled })) === true,
      saveBasicInformation: async (record: Omit<UpdateBookBasicInfoData, 'bookId'>): Promise<boolean> => {
        if (isLocal()) return (await updateBookBasicInfo({ ...record, bookId })) === true;
        const body = { ...record, bookId };
        const answer = await server.post('book/basic-information', body);
        queueForCopy({ bookId }, 'update_book_basic_info', body);
        return answer === true;
      },
      loadGuideline: async (): Promise<GuideLineProps | null> =>
        isLocal() ? getGuideline(bookId) : ((await server.get('book/guide-line', { id: bookId })) as GuideLineProps | null),
      saveGuideline: async (texts: GuideLineProps): Promise<boolean> =>
        (isLocal() ? await updateGuideline({ bookId, ...texts }) : await server.post('book/guide-line', { bookId, ...texts })) === true,
    };
  }, [bookId, localBook, isCurrentlyOffline, server, queueForCopy]);
}

export type BookSettingsCalls = ReturnType<typeof useBookSettingsCalls>;
