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
#include "domains/id_arguments.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::series {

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

  VELKORA_COLUMNS(SeriesListItem, series_id, name, description, cover_image, book_count, book_ids);
};

// One linked book with its title and cover (a join: no table).
struct SeriesBookResult {
  std::string series_id;
  std::string book_id;
  std::int64_t book_order = 0;
  std::string title;
  std::optional<std::string> cover_image;

  VELKORA_COLUMNS(SeriesBookResult, series_id, book_id, book_order, title, cover_image);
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
  VELKORA_COLUMNS(SeriesResult, series_id, user_id, name, hashed_name, description, cover_image, last_update);
};
using SeriesTableResult = SeriesResult;

// A whole series_books row.
struct SeriesBooksTableResult {
  std::string series_id;
  std::string book_id;
  std::int64_t book_order = 0;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_books";
  VELKORA_COLUMNS(SeriesBooksTableResult, series_id, book_id, book_order, last_update);
};
using SyncedSeriesBookResult = SeriesBooksTableResult;

struct SyncedSeriesResult {
  std::string series_id;
  std::string name;
  std::optional<std::string> description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_series";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSeriesResult, series_id, name, description, last_update);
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

  VELKORA_RECORD(CreateSeriesData, name, description, bookIds);
};

struct UpdateSeriesData {
  std::string seriesId;
  std::string name;
  std::string description;

  VELKORA_RECORD(UpdateSeriesData, seriesId, name, description);
};

struct DeleteSeriesData {
  std::string seriesId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteSeriesData, seriesId, deletedAt);
};

struct AddBookToSeriesData {
  std::string seriesId;
  std::string bookId;

  VELKORA_RECORD(AddBookToSeriesData, seriesId, bookId);
};

struct RemoveBookFromSeriesData {
  std::string seriesId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(RemoveBookFromSeriesData, seriesId, bookId, deletedAt);
};

struct ReorderSeriesBooksData {
  std::string seriesId;
  std::vector<std::string> bookIds;

  VELKORA_RECORD(ReorderSeriesBooksData, seriesId, bookIds);
};

inline constexpr std::string_view get_series_books_name = "GetSeriesBooksData";
using GetSeriesBooksData = SeriesIdArgument<get_series_books_name>;

inline constexpr std::string_view get_series_detail_name = "GetSeriesDetailData";
using GetSeriesDetailData = SeriesIdArgument<get_series_detail_name>;

inline constexpr std::string_view get_series_for_book_name = "GetSeriesForBookData";
using GetSeriesForBookData = BookIdArgument<get_series_for_book_name>;

// ---- answers (texts decrypted) ----

struct SeriesListItemProps {
  std::string id;
  std::string name;
  std::string description;
  std::optional<std::string> coverImage;
  std::int64_t bookCount = 0;
  std::vector<std::string> bookIds;

  VELKORA_RECORD(SeriesListItemProps, id, name, description, coverImage, bookCount, bookIds);
};

struct SeriesBookProps {
  std::string bookId;
  std::string title;
  std::int64_t order = 0;
  std::optional<std::string> coverImage;

  VELKORA_RECORD(SeriesBookProps, bookId, title, order, coverImage);
};

struct SeriesDetailProps {
  std::string id;
  std::string name;
  std::string description;
  std::optional<std::string> coverImage;
  std::vector<SeriesBookProps> books;

  VELKORA_RECORD(SeriesDetailProps, id, name, description, coverImage, books);
};

}  // namespace domains::series
