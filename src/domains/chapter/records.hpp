// The records of chapters: the stored rows of book_chapters and
// user_last_chapter, the command arguments, and the chapter and one of its
// versions as the interface receives them, and the chapter side of a book
// export.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "db/declared_table.hpp"
#include "domains/chapter_content/chapter_version.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::chapter {

// ---- store rows (titles as stored: encrypted) ----

struct ChapterQueryResult {
  std::string chapter_id;
  std::string title;
  std::int64_t chapter_order = 0;

  static constexpr std::string_view stored_in = "book_chapters";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(ChapterQueryResult, chapter_id, title, chapter_order);
};

// A chapter of the book with its newest text (a join: no table).
struct ChapterBookResult {
  std::string title;
  std::int64_t chapter_order = 0;
  // The stored text of the highest version above 1; none when there is none.
  std::optional<std::string> content;

  VELKORA_COLUMNS(ChapterBookResult, title, chapter_order, content);
};

struct LastChapterResult {
  std::string chapter_id;
  std::int64_t version = 0;

  static constexpr std::string_view stored_in = "user_last_chapter";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(LastChapterResult, chapter_id, version);
};

struct SyncedChapterResult {
  std::string chapter_id;
  std::string book_id;
  std::string title;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_chapters";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedChapterResult, chapter_id, book_id, title, last_update);
};

// One whole book_chapters row; also the exchange record of the table (the
// title travels encrypted here, the exchange decrypts it).
struct BookChaptersTable {
  std::string chapter_id;
  std::string book_id;
  std::string author_id;
  std::string title;
  std::string hashed_title;
  std::optional<std::int64_t> words_count;
  std::int64_t chapter_order = 0;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookChaptersTable";
  static constexpr std::string_view stored_in = "book_chapters";
  VELKORA_COLUMNS(BookChaptersTable, chapter_id, book_id, author_id, title, hashed_title, words_count, chapter_order,
                  last_update);
  static constexpr auto fields() { return columns(); }
};

// ---- command arguments ----

struct AddChapterData {
  std::string bookId;
  std::string title;
  std::int64_t chapterOrder = 0;  // -1 for the sheet
  std::optional<std::string> chapterId;

  VELKORA_RECORD(AddChapterData, bookId, title, chapterOrder, chapterId);
};

struct UpdateChapterData {
  std::string chapterId;
  std::string title;
  std::int64_t chapterOrder = 0;

  VELKORA_RECORD(UpdateChapterData, chapterId, title, chapterOrder);
};

struct RemoveChapterData {
  std::string chapterId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(RemoveChapterData, chapterId, bookId, deletedAt);
};

struct GetWholeChapterData {
  std::string id;
  std::string bookId;
  std::int64_t version = 0;

  VELKORA_RECORD(GetWholeChapterData, id, bookId, version);
};

// ---- answers ----

// One version of a chapter's text: the editor document as JSON text
// (decrypted; empty when the version has no text) and its size figure, a
// count of characters.
struct ChapterContent {
  std::int64_t version = 0;
  std::string content;
  std::int64_t wordsCount = 0;

  VELKORA_RECORD(ChapterContent, version, content, wordsCount);
};

struct ChapterProps {
  std::string chapterId;
  std::string title;  // plain
  std::int64_t chapterOrder = 0;
  std::optional<ChapterContent> chapterContent;

  VELKORA_RECORD(ChapterProps, chapterId, title, chapterOrder, chapterContent);
};

// ---- the chapter side of a book export: the list the user chooses from, the
// chosen (chapter, version) pairs, and the chapters in the forms the export
// hands on ----

// One chosen (chapter, version) pair.
using ChapterSelectionParam =
    chapter_content::ChapterVersion<chapter_content::chapter_version_names::export_selection>;

// A chapter with the versions stored for it (a join: no table).
struct ChapterExportInfoResult {
  std::string chapter_id;
  std::string title;  // encrypted
  std::int64_t chapter_order = 0;
  // The distinct stored version numbers, comma-separated; empty for none.
  std::string available_versions;

  VELKORA_COLUMNS(ChapterExportInfoResult, chapter_id, title, chapter_order, available_versions);
};

struct SelectedChapterContentResult {
  std::string chapter_id;
  std::string title;  // encrypted
  std::int64_t chapter_order = 0;
  std::string content;  // encrypted
  std::int64_t version = 0;
};

// One chapter of the export list, as the interface receives it.
struct ChapterExportInfo {
  std::string chapterId;
  std::string title;
  std::int64_t chapterOrder = 0;
  std::vector<std::int64_t> availableVersions;  // ascending

  VELKORA_RECORD(ChapterExportInfo, chapterId, title, chapterOrder, availableVersions);
};

// One chapter to export, decrypted: the editor document as JSON text (empty
// when none is stored). The id is empty for the default content.
struct CompleteChapterContent {
  std::string chapter_id;
  std::string title;
  std::string content;
  std::int64_t chapter_order = 0;
};

// One chapter as the writers receive it: lines separated by line feeds.
struct ChapterContentData {
  std::string title;
  std::string content;
};

}  // namespace domains::chapter
