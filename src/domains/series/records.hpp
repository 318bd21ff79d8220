// The records of the series domain: rows as the store reads them, the
// command arguments and the series as the interface sees them.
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

namespace domains::series {

using db::column;
using helpers::json_record::field;

// ---- store rows (texts as stored: names, descriptions and covers are cipher) ----

// One series of the list with its links counted (a join: no table).
struct SeriesListItem {
  std::string series_id;
  std::string name;
  std::optional<std::string> description;
  std::optional<std::string> cover_image;
  std::int64_t book_count = 0;
  // The linked book ids joined with ",", absent without books.
  std::optional<std::string> book_ids;

  static constexpr auto columns() {
    return std::tuple{column("series_id", &SeriesListItem::series_id), column("name", &SeriesListItem::name),
                      column("description", &SeriesListItem::description),
                      column("cover_image", &SeriesListItem::cover_image),
                      column("book_count", &SeriesListItem::book_count),
                      column("book_ids", &SeriesListItem::book_ids)};
  }
};

// One linked book with its title and cover (a join: no table).
struct SeriesBookResult {
  std::string series_id;
  std::string book_id;
  std::int64_t book_order = 0;
  std::string title;
  std::optional<std::string> cover_image;

  static constexpr auto columns() {
    return std::tuple{column("series_id", &SeriesBookResult::series_id), column("book_id", &SeriesBookResult::book_id),
                      column("book_order", &SeriesBookResult::book_order), column("title", &SeriesBookResult::title),
                      column("cover_image", &SeriesBookResult::cover_image)};
  }
};

// A whole book_series row.
struct SeriesResult {
  std::string series_id;
  std::string user_id;
  std::string name;
  std::string hashed_name;
  std::optional<std::string> description;
  std::optional<std::string> cover_image;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_series";
  static constexpr auto columns() {
    return std::tuple{column("series_id", &SeriesResult::series_id), column("user_id", &SeriesResult::user_id),
                      column("name", &SeriesResult::name), column("hashed_name", &SeriesResult::hashed_name),
                      column("description", &SeriesResult::description),
                      column("cover_image", &SeriesResult::cover_image),
                      column("last_update", &SeriesResult::last_update)};
  }
};
using SeriesTableResult = SeriesResult;

// A whole series_books row.
struct SeriesBooksTableResult {
  std::string series_id;
  std::string book_id;
  std::int64_t book_order = 0;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_books";
  static constexpr auto columns() {
    return std::tuple{column("series_id", &SeriesBooksTableResult::series_id),
                      column("book_id", &SeriesBooksTableResult::book_id),
                      column("book_order", &SeriesBooksTableResult::book_order),
                      column("last_update", &SeriesBooksTableResult::last_update)};
  }
};
using SyncedSeriesBookResult = SeriesBooksTableResult;

struct SyncedSeriesResult {
  std::string series_id;
  std::string name;
  std::optional<std::string> description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_series";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("series_id", &SyncedSeriesResult::series_id), column("name", &SyncedSeriesResult::name),
                      column("description", &SyncedSeriesResult::description),
                      column("last_update", &SyncedSeriesResult::last_update)};
  }
};

// One new position of a reordering.
struct BookOrderItem {
  std::string book_id;
  std::int64_t order = 0;
};

// ---- command arguments ----

struct CreateSeriesData {
  std::string name;
  std::optional<std::string> description;
  std::optional<std::vector<std::string>> bookIds;

  static constexpr std::string_view record_name = "CreateSeriesData";
  static constexpr auto fields() {
    return std::tuple{field("name", &CreateSeriesData::name), field("description", &CreateSeriesData::description),
                      field("bookIds", &CreateSeriesData::bookIds)};
  }
};

struct UpdateSeriesData {
  std::string seriesId;
  std::string name;
  std::string description;

  static constexpr std::string_view record_name = "UpdateSeriesData";
  static constexpr auto fields() {
    return std::tuple{field("seriesId", &UpdateSeriesData::seriesId), field("name", &UpdateSeriesData::name),
                      field("description", &UpdateSeriesData::description)};
  }
};

struct DeleteSeriesData {
  std::string seriesId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSeriesData";
  static constexpr auto fields() {
    return std::tuple{field("seriesId", &DeleteSeriesData::seriesId),
                      field("deletedAt", &DeleteSeriesData::deletedAt)};
  }
};

struct AddBookToSeriesData {
  std::string seriesId;
  std::string bookId;

  static constexpr std::string_view record_name = "AddBookToSeriesData";
  static constexpr auto fields() {
    return std::tuple{field("seriesId", &AddBookToSeriesData::seriesId),
                      field("bookId", &AddBookToSeriesData::bookId)};
  }
};

struct RemoveBookFromSeriesData {
  std::string seriesId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "RemoveBookFromSeriesData";
  static constexpr auto fields() {
    return std::tuple{field("seriesId", &RemoveBookFromSeriesData::seriesId),
                      field("bookId", &RemoveBookFromSeriesData::bookId),
                      field("deletedAt", &RemoveBookFromSeriesData::deletedAt)};
  }
};

struct ReorderSeriesBooksData {
  std::string seriesId;
  std::vector<std::string> bookIds;

  static constexpr std::string_view record_name = "ReorderSeriesBooksData";
  static constexpr auto fields() {
    return std::tuple{field("seriesId", &ReorderSeriesBooksData::seriesId),
                      field("bookIds", &ReorderSeriesBooksData::bookIds)};
  }
};

struct GetSeriesBooksData {
  std::string seriesId;

  static constexpr std::string_view record_name = "GetSeriesBooksData";
  static constexpr auto fields() { return std::tuple{field("seriesId", &GetSeriesBooksData::seriesId)}; }
};

struct GetSeriesDetailData {
  std::string seriesId;

  static constexpr std::string_view record_name = "GetSeriesDetailData";
  static constexpr auto fields() { return std::tuple{field("seriesId", &GetSeriesDetailData::seriesId)}; }
};

struct GetSeriesForBookData {
  std::string bookId;

  static constexpr std::string_view record_name = "GetSeriesForBookData";
  static constexpr auto fields() { return std::tuple{field("bookId", &GetSeriesForBookData::bookId)}; }
};

// ---- answers (texts decrypted) ----

struct SeriesListItemProps {
  std::string id;
  std::string name;
  std::string description;
  std::optional<std::string> coverImage;
  std::int64_t bookCount = 0;
  std::vector<std::string> bookIds;

  static constexpr std::string_view record_name = "SeriesListItemProps";
  static constexpr auto fields() {
    return std::tuple{field("id", &SeriesListItemProps::id),
                      field("name", &SeriesListItemProps::name),
                      field("description", &SeriesListItemProps::description),
                      field("coverImage", &SeriesListItemProps::coverImage),
                      field("bookCount", &SeriesListItemProps::bookCount),
                      field("bookIds", &SeriesListItemProps::bookIds)};
  }
};

struct SeriesBookProps {
  std::string bookId;
  std::string title;
  std::int64_t order = 0;
  std::optional<std::string> coverImage;

  static constexpr std::string_view record_name = "SeriesBookProps";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &SeriesBookProps::bookId), field("title", &SeriesBookProps::title),
                      field("order", &SeriesBookProps::order), field("coverImage", &SeriesBookProps::coverImage)};
  }
};

struct SeriesDetailProps {
  std::string id;
  std::string name;
  std::string description;
  std::optional<std::string> coverImage;
  std::vector<SeriesBookProps> books;

  static constexpr std::string_view record_name = "SeriesDetailProps";
  static constexpr auto fields() {
    return std::tuple{field("id", &SeriesDetailProps::id), field("name", &SeriesDetailProps::name),
                      field("description", &SeriesDetailProps::description),
                      field("coverImage", &SeriesDetailProps::coverImage),
                      field("books", &SeriesDetailProps::books)};
  }
};

}  // namespace domains::series
