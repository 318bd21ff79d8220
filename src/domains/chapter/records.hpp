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
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::chapter {

using db::column;
using helpers::json_record::field;

// ---- store rows (titles as stored: encrypted) ----

struct ChapterQueryResult {
  std::string chapter_id;
  std::string title;
  std::int64_t chapter_order = 0;

  static constexpr std::string_view stored_in = "book_chapters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("chapter_id", &ChapterQueryResult::chapter_id),
                      column("title", &ChapterQueryResult::title),
                      column("chapter_order", &ChapterQueryResult::chapter_order)};
  }
};

// A chapter of the book with its newest text (a join: no table).
struct ChapterBookResult {
  std::string title;
  std::int64_t chapter_order = 0;
  // The stored text of the highest version above 1; none when there is none.
  std::optional<std::string> content;

  static constexpr auto columns() {
    return std::tuple{column("title", &ChapterBookResult::title),
                      column("chapter_order", &ChapterBookResult::chapter_order),
                      column("content", &ChapterBookResult::content)};
  }
};

struct LastChapterResult {
  std::string chapter_id;
  std::int64_t version = 0;

  static constexpr std::string_view stored_in = "user_last_chapter";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("chapter_id", &LastChapterResult::chapter_id),
                      column("version", &LastChapterResult::version)};
  }
};

struct SyncedChapterResult {
  std::string chapter_id;
  std::string book_id;
  std::string title;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_chapters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("chapter_id", &SyncedChapterResult::chapter_id),
                      column("book_id", &SyncedChapterResult::book_id),
                      column("title", &SyncedChapterResult::title),
                      column("last_update", &SyncedChapterResult::last_update)};
  }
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
  static constexpr auto columns() {
    return std::tuple{column("chapter_id", &BookChaptersTable::chapter_id),
                      column("book_id", &BookChaptersTable::book_id),
                      column("author_id", &BookChaptersTable::author_id),
                      column("title", &BookChaptersTable::title),
                      column("hashed_title", &BookChaptersTable::hashed_title),
                      column("words_count", &BookChaptersTable::words_count),
                      column("chapter_order", &BookChaptersTable::chapter_order),
                      column("last_update", &BookChaptersTable::last_update)};
  }
  static constexpr auto fields() { return columns(); }
};

// ---- command arguments ----

struct AddChapterData {
  std::string bookId;
  std::string title;
  std::int64_t chapterOrder = 0;  // -1 for the sheet
  std::optional<std::string> chapterId;

  static constexpr std::string_view record_name = "AddChapterData";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &AddChapterData::bookId), field("title", &AddChapterData::title),
                      field("chapterOrder", &AddChapterData::chapterOrder),
                      field("chapterId", &AddChapterData::chapterId)};
  }
};

struct UpdateChapterData {
  std::string chapterId;
  std::string title;
  std::int64_t chapterOrder = 0;

  static constexpr std::string_view record_name = "UpdateChapterData";
  static constexpr auto fields() {
    return std::tuple{field("chapterId", &UpdateChapterData::chapterId), field("title", &UpdateChapterData::title),
                      field("chapterOrder", &UpdateChapterData::chapterOrder)};
  }
};

struct RemoveChapterData {
  std::string chapterId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "RemoveChapterData";
  static constexpr auto fields() {
    return std::tuple{field("chapterId", &RemoveChapterData::chapterId), field("bookId", &RemoveChapterData::bookId),
                      field("deletedAt", &RemoveChapterData::deletedAt)};
  }
};

struct GetWholeChapterData {
  std::string id;
  std::string bookId;
  std::int64_t version = 0;

  static constexpr std::string_view record_name = "GetWholeChapterData";
  static constexpr auto fields() {
    return std::tuple{field("id", &GetWholeChapterData::id), field("bookId", &GetWholeChapterData::bookId),
                      field("version", &GetWholeChapterData::version)};
  }
};

// ---- answers ----

// One version of a chapter's text: the editor document as JSON text
// (decrypted; empty when the version has no text) and its size figure, a
// count of characters.
struct ChapterContent {
  std::int64_t version = 0;
  std::string content;
  std::int64_t wordsCount = 0;

  static constexpr std::string_view record_name = "ChapterContent";
  static constexpr auto fields() {
    return std::tuple{field("version", &ChapterContent::version), field("content", &ChapterContent::content),
                      field("wordsCount", &ChapterContent::wordsCount)};
  }
};

struct ChapterProps {
  std::string chapterId;
  std::string title;  // plain
  std::int64_t chapterOrder = 0;
  std::optional<ChapterContent> chapterContent;

  static constexpr std::string_view record_name = "ChapterProps";
  static constexpr auto fields() {
    return std::tuple{field("chapterId", &ChapterProps::chapterId), field("title", &ChapterProps::title),
                      field("chapterOrder", &ChapterProps::chapterOrder),
                      field("chapterContent", &ChapterProps::chapterContent)};
  }
};

// ---- the chapter side of a book export: the list the user chooses from, the
// chosen (chapter, version) pairs, and the chapters in the forms the export
// hands on ----

// One chosen (chapter, version) pair.
struct ChapterSelectionParam {
  std::string chapterId;
  std::int64_t version = 0;

  static constexpr std::string_view record_name = "ChapterSelectionParam";
  static constexpr auto fields() {
    return std::tuple{field("chapterId", &ChapterSelectionParam::chapterId),
                      field("version", &ChapterSelectionParam::version)};
  }
};

// A chapter with the versions stored for it (a join: no table).
struct ChapterExportInfoResult {
  std::string chapter_id;
  std::string title;  // encrypted
  std::int64_t chapter_order = 0;
  // The distinct stored version numbers, comma-separated; empty for none.
  std::string available_versions;

  static constexpr auto columns() {
    return std::tuple{column("chapter_id", &ChapterExportInfoResult::chapter_id),
                      column("title", &ChapterExportInfoResult::title),
                      column("chapter_order", &ChapterExportInfoResult::chapter_order),
                      column("available_versions", &ChapterExportInfoResult::available_versions)};
  }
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

  static constexpr std::string_view record_name = "ChapterExportInfo";
  static constexpr auto fields() {
    return std::tuple{field("chapterId", &ChapterExportInfo::chapterId), field("title", &ChapterExportInfo::title),
                      field("chapterOrder", &ChapterExportInfo::chapterOrder),
                      field("availableVersions", &ChapterExportInfo::availableVersions)};
  }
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
