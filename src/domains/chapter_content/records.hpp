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
#include "helpers/json_record.hpp"

namespace domains::chapter_content {

using db::column;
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

  static constexpr auto columns() {
    return std::tuple{column("chapter_id", &WholeChapterQueryResult::chapter_id),
                      column("title", &WholeChapterQueryResult::title),
                      column("chapter_order", &WholeChapterQueryResult::chapter_order),
                      column("words_count", &WholeChapterQueryResult::words_count),
                      column("content", &WholeChapterQueryResult::content),
                      column("version", &WholeChapterQueryResult::version)};
  }
};

// A chapter at one version with its title (a join: no table).
struct ChapterContentQueryResult {
  std::string chapter_id;
  std::int64_t version = 0;
  std::string content;
  std::int64_t words_count = 0;
  std::string title;  // encrypted
  std::int64_t chapter_order = 0;

  static constexpr auto columns() {
    return std::tuple{column("chapter_id", &ChapterContentQueryResult::chapter_id),
                      column("version", &ChapterContentQueryResult::version),
                      column("content", &ChapterContentQueryResult::content),
                      column("words_count", &ChapterContentQueryResult::words_count),
                      column("title", &ChapterContentQueryResult::title),
                      column("chapter_order", &ChapterContentQueryResult::chapter_order)};
  }
};

struct CompanionContentQueryResult {
  std::int64_t version = 0;
  std::string content;
  std::int64_t words_count = 0;

  static constexpr std::string_view stored_in = "book_chapter_content";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("version", &CompanionContentQueryResult::version),
                      column("content", &CompanionContentQueryResult::content),
                      column("words_count", &CompanionContentQueryResult::words_count)};
  }
};

struct SyncedChapterContentResult {
  std::string content_id;
  std::string chapter_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_chapter_content";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("content_id", &SyncedChapterContentResult::content_id),
                      column("chapter_id", &SyncedChapterContentResult::chapter_id),
                      column("last_update", &SyncedChapterContentResult::last_update)};
  }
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
  static constexpr auto columns() {
    return std::tuple{column("content_id", &BookChapterContentRow::content_id),
                      column("chapter_id", &BookChapterContentRow::chapter_id),
                      column("author_id", &BookChapterContentRow::author_id),
                      column("version", &BookChapterContentRow::version),
                      column("content", &BookChapterContentRow::content),
                      column("words_count", &BookChapterContentRow::words_count),
                      column("time_on_it", &BookChapterContentRow::time_on_it),
                      column("last_update", &BookChapterContentRow::last_update)};
  }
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

  static constexpr std::string_view record_name = "BookChapterContentTable";
  static constexpr auto fields() {
    return std::tuple{field("content_id", &BookChapterContentTable::content_id),
                      field("chapter_id", &BookChapterContentTable::chapter_id),
                      field("author_id", &BookChapterContentTable::author_id),
                      field("version", &BookChapterContentTable::version),
                      field("content", &BookChapterContentTable::content),
                      field("words_count", &BookChapterContentTable::words_count),
                      field("time_on_it", &BookChapterContentTable::time_on_it),
                      field("last_update", &BookChapterContentTable::last_update)};
  }
};

// ---- command arguments ----

struct GetChapterContentData {
  std::string chapterId;
  std::int64_t version = 0;

  static constexpr std::string_view record_name = "GetChapterContentData";
  static constexpr auto fields() {
    return std::tuple{field("chapterId", &GetChapterContentData::chapterId),
                      field("version", &GetChapterContentData::version)};
  }
};

struct GetCompanionData {
  std::string chapterId;
  std::int64_t version = 0;

  static constexpr std::string_view record_name = "GetCompanionData";
  static constexpr auto fields() {
    return std::tuple{field("chapterId", &GetCompanionData::chapterId), field("version", &GetCompanionData::version)};
  }
};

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
