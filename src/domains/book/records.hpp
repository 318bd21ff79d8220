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

using db::column;
using helpers::json_record::field;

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
  static constexpr auto columns() {
    return std::tuple{column("book_id", &BookQuery::book_id),
                      column("author_id", &BookQuery::author_id),
                      column("title", &BookQuery::title),
                      column("sub_title", &BookQuery::sub_title),
                      column("summary", &BookQuery::summary),
                      column("serie_id", &BookQuery::serie_id),
                      column("desired_release_date", &BookQuery::desired_release_date),
                      column("desired_word_count", &BookQuery::desired_word_count),
                      column("words_count", &BookQuery::words_count),
                      column("cover_image", &BookQuery::cover_image)};
  }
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
  static constexpr auto columns() {
    return std::tuple{column("book_id", &VelkBooksTable::book_id),
                      column("author_id", &VelkBooksTable::author_id),
                      column("title", &VelkBooksTable::title),
                      column("hashed_title", &VelkBooksTable::hashed_title),
                      column("sub_title", &VelkBooksTable::sub_title),
                      column("hashed_sub_title", &VelkBooksTable::hashed_sub_title),
                      column("summary", &VelkBooksTable::summary),
                      column("serie_id", &VelkBooksTable::serie_id),
                      column("desired_release_date", &VelkBooksTable::desired_release_date),
                      column("desired_word_count", &VelkBooksTable::desired_word_count),
                      column("words_count", &VelkBooksTable::words_count),
                      column("last_update", &VelkBooksTable::last_update),
                      column("cover_image", &VelkBooksTable::cover_image)};
  }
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
  static constexpr auto columns() {
    return std::tuple{column("book_id", &BookToolsTable::book_id),
                      column("user_id", &BookToolsTable::user_id),
                      column("characters_enabled", &BookToolsTable::characters_enabled),
                      column("worlds_enabled", &BookToolsTable::worlds_enabled),
                      column("locations_enabled", &BookToolsTable::locations_enabled),
                      column("spells_enabled", &BookToolsTable::spells_enabled),
                      column("notes_enabled", &BookToolsTable::notes_enabled),
                      column("last_update", &BookToolsTable::last_update)};
  }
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
  static constexpr auto columns() {
    return std::tuple{column("last_update", &SyncedBookTools::last_update),
                      column("characters_enabled", &SyncedBookTools::characters_enabled),
                      column("worlds_enabled", &SyncedBookTools::worlds_enabled),
                      column("locations_enabled", &SyncedBookTools::locations_enabled),
                      column("spells_enabled", &SyncedBookTools::spells_enabled),
                      column("notes_enabled", &SyncedBookTools::notes_enabled)};
  }
};

// ---- the tool switches as every tool reads them ----

struct BookToolsSettings {
  bool characters = false;
  bool worlds = false;
  bool locations = false;
  bool spells = false;
  bool notes = false;

  static constexpr std::string_view record_name = "BookToolsSettings";
  static constexpr auto fields() {
    return std::tuple{field("characters", &BookToolsSettings::characters),
                      field("worlds", &BookToolsSettings::worlds),
                      field("locations", &BookToolsSettings::locations),
                      field("spells", &BookToolsSettings::spells),
                      field("notes", &BookToolsSettings::notes)};
  }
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

  static constexpr std::string_view record_name = "CreateBookData";
  static constexpr auto fields() {
    return std::tuple{field("title", &CreateBookData::title),
                      field("subTitle", &CreateBookData::subTitle),
                      field("summary", &CreateBookData::summary),
                      field("serieId", &CreateBookData::serieId),
                      field("desiredReleaseDate", &CreateBookData::desiredReleaseDate),
                      field("desiredWordCount", &CreateBookData::desiredWordCount)};
  }
};

struct UpdateBookBasicInfoData {
  std::string bookId;
  std::string title;
  std::string subTitle;
  std::string summary;
  std::string publicationDate;
  std::int64_t wordCount = 0;

  static constexpr std::string_view record_name = "UpdateBookBasicInfoData";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &UpdateBookBasicInfoData::bookId),
                      field("title", &UpdateBookBasicInfoData::title),
                      field("subTitle", &UpdateBookBasicInfoData::subTitle),
                      field("summary", &UpdateBookBasicInfoData::summary),
                      field("publicationDate", &UpdateBookBasicInfoData::publicationDate),
                      field("wordCount", &UpdateBookBasicInfoData::wordCount)};
  }
};

struct DeleteBookData {
  std::string id;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteBookData";
  static constexpr auto fields() {
    return std::tuple{field("id", &DeleteBookData::id), field("deletedAt", &DeleteBookData::deletedAt)};
  }
};

struct UpdateBookToolData {
  std::string bookId;
  std::string toolName;
  bool enabled = false;

  static constexpr std::string_view record_name = "UpdateBookToolData";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &UpdateBookToolData::bookId),
                      field("toolName", &UpdateBookToolData::toolName),
                      field("enabled", &UpdateBookToolData::enabled)};
  }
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

  static constexpr std::string_view record_name = "BookProps";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &BookProps::bookId),
                      field("authorId", &BookProps::authorId),
                      field("title", &BookProps::title),
                      field("subTitle", &BookProps::subTitle),
                      field("summary", &BookProps::summary),
                      field("serie", &BookProps::serie),
                      field("seriesId", &BookProps::seriesId),
                      field("publicationDate", &BookProps::publicationDate),
                      field("desiredWordCount", &BookProps::desiredWordCount),
                      field("totalWordCount", &BookProps::totalWordCount),
                      field("coverImage", &BookProps::coverImage),
                      field("bookMeta", &BookProps::bookMeta),
                      field("tools", &BookProps::tools),
                      field("isPublished", &BookProps::isPublished)};
  }
};

}  // namespace domains::book
