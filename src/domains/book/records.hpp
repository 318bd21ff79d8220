// The records of the book domain: rows as the store reads and writes them,
// the exchange forms of whole rows, the command arguments and the book as
// the interface sees it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "db/declared_table.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::book {

// ---- store rows ----

// One book as get_book and get_books read it; texts as stored (cipher).
struct BookQuery {
  std::string book_id;
  std::string author_id;
  std::string title;
  std::optional<std::string> sub_title;
  std::optional<std::string> summary;
  std::optional<std::int64_t> serie_id;
  std::optional<std::string> desired_release_date;
  std::optional<std::int64_t> desired_word_count;
  std::optional<std::int64_t> words_count;
  std::optional<std::string> cover_image;

  static constexpr std::string_view stored_in = "velk_books";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(BookQuery, book_id, author_id, title, sub_title, summary, serie_id, desired_release_date,
                  desired_word_count, words_count, cover_image);
};

// The editable fields of a book, in stored form: encrypted texts (or the
// empty text) and name hashes (or the empty text).
struct StoredBookFields {
  std::string title;
  std::string hashed_title;
  std::string sub_title;
  std::string hashed_sub_title;
  std::string summary;
  std::optional<std::string> desired_release_date;
  std::int64_t desired_word_count = 0;
};

// A whole velk_books row, as book exchange and synchronisation carry it
// (under its column names).
struct VelkBooksTable {
  std::string book_id;
  std::string author_id;
  std::string title;
  std::string hashed_title;
  std::optional<std::string> sub_title;
  std::optional<std::string> hashed_sub_title;
  std::optional<std::string> summary;
  std::optional<std::int64_t> serie_id;
  std::optional<std::string> desired_release_date;
  std::optional<std::int64_t> desired_word_count;
  std::optional<std::int64_t> words_count;
  std::int64_t last_update = 0;
  std::optional<std::string> cover_image;

  static constexpr std::string_view record_name = "VelkBooksTable";
  static constexpr std::string_view stored_in = "velk_books";
  VELKORA_COLUMNS(VelkBooksTable, book_id, author_id, title, hashed_title, sub_title, hashed_sub_title, summary,
                  serie_id, desired_release_date, desired_word_count, words_count, last_update, cover_image);
  static constexpr auto fields() { return columns(); }
};

// A whole book_tools row. Each switch column holds 1 (on) or 0 (off) when
// written locally; rows from the server hold what it sent.
struct BookToolsTable {
  std::string book_id;
  std::string user_id;
  std::int64_t characters_enabled = 0;
  std::int64_t worlds_enabled = 0;
  std::int64_t locations_enabled = 0;
  std::int64_t spells_enabled = 0;
  std::int64_t notes_enabled = 0;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookToolsTable";
  static constexpr std::string_view stored_in = "book_tools";
  VELKORA_COLUMNS(BookToolsTable, book_id, user_id, characters_enabled, worlds_enabled, locations_enabled,
                  spells_enabled, notes_enabled, last_update);
  static constexpr auto fields() { return columns(); }
};

// The six values of a book's switches that synchronisation compares.
struct SyncedBookTools {
  std::int64_t last_update = 0;
  std::int64_t characters_enabled = 0;
  std::int64_t worlds_enabled = 0;
  std::int64_t locations_enabled = 0;
  std::int64_t spells_enabled = 0;
  std::int64_t notes_enabled = 0;

  static constexpr std::string_view stored_in = "book_tools";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedBookTools, last_update, characters_enabled, worlds_enabled, locations_enabled, spells_enabled,
                  notes_enabled);
};

// ---- the tool switches as every tool reads them ----

struct BookToolsSettings {
  bool characters = false;
  bool worlds = false;
  bool locations = false;
  bool spells = false;
  bool notes = false;

  VELKORA_RECORD(BookToolsSettings, characters, worlds, locations, spells, notes);
};

// The five tools that have a switch, and the column that holds each.
enum class Tool { characters, worlds, locations, spells, notes };

// The tool of an interface name ("characters", ...), matched exactly.
std::optional<Tool> tool_named(std::string_view name);

// The book_tools column of a tool's switch.
std::string_view switch_column_of(Tool tool);

// A tool is on only when the book has a row and its column holds exactly 1;
// a missing row means every tool is off.
BookToolsSettings tools_settings_of(const std::optional<BookToolsTable>& row);

// ---- command arguments ----

struct CreateBookData {
  std::string title;
  std::optional<std::string> subTitle;
  std::optional<std::string> summary;
  std::optional<std::int64_t> serieId;
  std::optional<std::string> desiredReleaseDate;
  std::optional<std::int64_t> desiredWordCount;

  VELKORA_RECORD(CreateBookData, title, subTitle, summary, serieId, desiredReleaseDate, desiredWordCount);
};

struct UpdateBookBasicInfoData {
  std::string bookId;
  std::string title;
  std::string subTitle;
  std::string summary;
  std::string publicationDate;
  std::int64_t wordCount = 0;

  VELKORA_RECORD(UpdateBookBasicInfoData, bookId, title, subTitle, summary, publicationDate, wordCount);
};

struct DeleteBookData {
  std::string id;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteBookData, id, deletedAt);
};

struct UpdateBookToolData {
  std::string bookId;
  std::string toolName;
  bool enabled = false;

  VELKORA_RECORD(UpdateBookToolData, bookId, toolName, enabled);
};

// ---- answers ----

// One book as the interface sees it; texts decrypted.
struct BookProps {
  std::string bookId;
  std::string authorId;
  std::string title;
  std::string subTitle;
  std::string summary;
  std::int64_t serie = 0;
  std::optional<std::string> seriesId;
  std::string publicationDate;
  std::int64_t desiredWordCount = 0;
  std::int64_t totalWordCount = 0;
  std::string coverImage;
  std::optional<std::string> bookMeta;
  std::optional<BookToolsSettings> tools;
  bool isPublished = false;

  VELKORA_RECORD(BookProps, bookId, authorId, title, subTitle, summary, serie, seriesId, publicationDate,
                 desiredWordCount, totalWordCount, coverImage, bookMeta, tools, isPublished);
};

}  // namespace domains::book
