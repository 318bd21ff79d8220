export const chapterPath = (bookId: string, chapterId: string) => `/book/${bookId}/chapter/${chapterId}`;
