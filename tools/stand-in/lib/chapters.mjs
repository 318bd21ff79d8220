// The chapters each account keeps on the service, with their versions as
// the service would store them: the document as sent, its size figure and
// the typing seconds reported with each save.
import { randomUUID } from 'node:crypto';

const seconds = () => Math.floor(Date.now() / 1000);

export class ChapterShelf {
  #chapters = new Map(); // user id -> Map(chapter id -> chapter)
  #lastOpened = new Map(); // `${user id} ${book id}` -> { chapterId, version }

  chaptersOf(userId) {
    let chapters = this.#chapters.get(userId);
    if (!chapters) {
      chapters = new Map();
      this.#chapters.set(userId, chapters);
    }
    return chapters;
  }

  // A chapter from a request's or a test's description.
  put(userId, { chapterId, bookId, title, chapterOrder, versions }) {
    const chapter = {
      chapterId: chapterId ?? randomUUID(),
      bookId,
      title,
      chapterOrder,
      // version number -> { content, wordsCount, timeOnIt, lastUpdate }
      versions: new Map(Object.entries(versions ?? {}).map(([version, content]) => [Number(version), content])),
      lastUpdate: seconds(),
    };
    this.chaptersOf(userId).set(chapter.chapterId, chapter);
    return chapter;
  }

  ofBook(userId, bookId) {
    return [...this.chaptersOf(userId).values()].filter((chapter) => chapter.bookId === bookId);
  }

  remove(userId, chapterId) {
    return this.chaptersOf(userId).delete(chapterId);
  }

  markOpened(userId, chapter, version) {
    this.#lastOpened.set(`${userId} ${chapter.bookId}`, { chapterId: chapter.chapterId, version });
  }

  // The chapter last opened in the book, else the highest-ordered one in
  // its highest saved version.
  last(userId, bookId) {
    const opened = this.#lastOpened.get(`${userId} ${bookId}`);
    const chapter = opened && this.chaptersOf(userId).get(opened.chapterId);
    if (chapter) return { chapter, version: opened.version };
    const [highest] = this.ofBook(userId, bookId).sort((a, b) => b.chapterOrder - a.chapterOrder);
    if (!highest) return null;
    return { chapter: highest, version: Math.max(2, ...highest.versions.keys()) };
  }

  snapshot(userId) {
    return [...this.chaptersOf(userId).values()].map((chapter) => ({ ...chapter, versions: Object.fromEntries(chapter.versions) }));
  }
}

// A chapter in one version as the interface reads it; the document travels
// as its JSON text.
export function wholeChapter(chapter, version) {
  const saved = chapter.versions.get(version);
  return {
    chapterId: chapter.chapterId,
    title: chapter.title,
    chapterOrder: chapter.chapterOrder,
    chapterContent: { version, content: saved ? JSON.stringify(saved.content) : '', wordsCount: saved?.wordsCount ?? 0 },
  };
}

export function saveVersion(chapter, version, { content, totalWordCount, currentTime }) {
  const previous = chapter.versions.get(version);
  chapter.versions.set(version, {
    content,
    wordsCount: totalWordCount,
    timeOnIt: (previous?.timeOnIt ?? 0) + (Number.isInteger(currentTime) ? currentTime : 0),
    lastUpdate: seconds(),
  });
  chapter.lastUpdate = seconds();
}
