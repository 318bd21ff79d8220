// The records of chapter contents: the stored rows of book_chapter_content
// and the joins that read them with their chapter, the exchange form of a
// stored row, and the command arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "db/declared_table.hpp"
#include "domains/chapter_content/chapter_version.hpp"
#include "helpers/json_record.hpp"

namespace domains::chapter_content {

using helpers::json_record::field;

// ---- store rows (documents as stored: encrypted, or empty) ----

// The user's chapter with the content of one version (a join: no table).
struct WholeChapterQueryResult {
  std::string chapter_id;
  std::string title;  // encrypted
  std::int64_t chapter_order = 0;
  std::optional<std::int64_t> words_count;  // the chapter row's own figure
  // Both none when the version has no row (or a row without a document).
  std::optional<std::string> content;
  std::optional<std::int64_t> version;

  VELKORA_COLUMNS(WholeChapterQueryResult, chapter_id, title, chapter_order, words_count, content, version);
};

// A chapter at one version with its title (a join: no table).
struct ChapterContentQueryResult {
  std::string chapter_id;
  std::int64_t version = 0;
  std::string content;
  std::int64_t words_count = 0;
  std::string title;  // encrypted
  std::int64_t chapter_order = 0;

  VELKORA_COLUMNS(ChapterContentQueryResult, chapter_id, version, content, words_count, title, chapter_order);
};

struct CompanionContentQueryResult {
  std::int64_t version = 0;
  std::string content;
  std::int64_t words_count = 0;

  static constexpr std::string_view stored_in = "book_chapter_content";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(CompanionContentQueryResult, version, content, words_count);
};

struct SyncedChapterContentResult {
  std::string content_id;
  std::string chapter_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_chapter_content";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedChapterContentResult, content_id, chapter_id, last_update);
};

// One whole stored row, the document still encrypted.
struct BookChapterContentRow {
  std::string content_id;
  std::string chapter_id;
  std::string author_id;
  std::int64_t version = 0;
  std::optional<std::string> content;
  std::int64_t words_count = 0;
  std::int64_t time_on_it = 0;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_chapter_content";
  VELKORA_COLUMNS(BookChapterContentRow, content_id, chapter_id, author_id, version, content, words_count, time_on_it,
                  last_update);
};

// ---- exchange ----

// One stored row as upload, download and synchronisation send and receive
// it: the document travels as a JSON value, decrypted, instead of the
// stored encrypted text.
struct BookChapterContentTable {
  std::string content_id;
  std::string chapter_id;
  std::string author_id;
  std::int64_t version = 0;
  // Any JSON value; null (or an absent key) means no document.
  nlohmann::json content;
  std::optional<std::int64_t> words_count;
  std::optional<std::int64_t> time_on_it;
  std::int64_t last_update = 0;

  VELKORA_RECORD(BookChapterContentTable, content_id, chapter_id, author_id, version, content, words_count, time_on_it,
                 last_update);
};

// ---- command arguments ----

struct SaveChapterContentData {
  std::string chapterId;
  std::int64_t version = 0;
  // The editor document; any JSON value, null included, but never left out.
  // Read in place: it is only written out again as the stored text.
  helpers::json_record::JsonInPlace content;
  std::int64_t totalWordCount = 0;

  static constexpr std::string_view record_name = "SaveChapterContentData";
  static constexpr auto fields() {
    using helpers::json_record::required_field;
    return std::tuple{field("chapterId", &SaveChapterContentData::chapterId),
                      field("version", &SaveChapterContentData::version),
                      required_field("content", &SaveChapterContentData::content),
                      field("totalWordCount", &SaveChapterContentData::totalWordCount)};
  }
};

}  // namespace domains::chapter_content
