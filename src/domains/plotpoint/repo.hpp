// The plot point store: every statement on `book_plot_points`. Titles and
// summaries arrive encrypted and hashes computed; rows are read back as
// stored. Failures carry the operation's own English/French text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "db/declared_table.hpp"
#include "db/sqlite.hpp"
#include "error/app_error.hpp"
#include "helpers/json_record.hpp"

namespace domains::plotpoint::repo {

struct PlotPointQuery {
  std::string plot_point_id;
  std::string title;    // encrypted
  std::string summary;  // encrypted or empty; NULL reads as empty
  std::optional<std::string> linked_incident_id;

  static constexpr std::string_view stored_in = "book_plot_points";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(PlotPointQuery, plot_point_id, title, summary, linked_incident_id);
};

// One whole row, also the table's exchange record (column names as keys).
struct BookPlotPointsTable {
  std::string plot_point_id;
  std::string title;
  std::string hashed_title;
  std::optional<std::string> summary;
  std::optional<std::string> linked_incident_id;
  std::string author_id;
  std::string book_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookPlotPointsTable";
  static constexpr std::string_view stored_in = "book_plot_points";
  VELKORA_COLUMNS(BookPlotPointsTable, plot_point_id, title, hashed_title, summary, linked_incident_id, author_id,
                  book_id, last_update);
  static constexpr auto fields() { return columns(); }
};

struct SyncedPlotPointResult {
  std::string plot_point_id;
  std::string book_id;
  std::string title;  // encrypted
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_plot_points";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedPlotPointResult, plot_point_id, book_id, title, last_update);
};

// Refuses a title hash already used in the user's book (Validation "This
// plot point already exists."), then inserts with a NULL summary.
Result<std::string> insert_new_plot_point(db::Connection& conn, const std::string& plot_point_id,
                                          const std::string& user_id, const std::string& book_id,
                                          const std::string& encrypted_title, const std::string& title_hash,
                                          const std::string& incident_id, std::int64_t last_update, bool is_english);

Result<std::vector<PlotPointQuery>> fetch_all_plot_points(db::Connection& conn, const std::string& user_id,
                                                          const std::string& book_id, bool is_english);

// The book of the user's plot point, none when the user has no such row.
Result<std::optional<std::string>> fetch_plot_point_book_id(db::Connection& conn, const std::string& user_id,
                                                            const std::string& plot_point_id, bool is_english);

// Deletes the user's plot point whatever its book; its links go with it.
// Records no tombstone.
Result<bool> delete_plot_point(db::Connection& conn, const std::string& user_id, const std::string& plot_point_id,
                               bool is_english);

// Rewrites title, hash, summary and last_update; linked_incident_id stays.
Result<bool> update_plot_point(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                               const std::string& plot_point_id, const std::string& encrypted_title,
                               const std::string& title_hash, const std::string& summary, std::int64_t last_update,
                               bool is_english);

Result<bool> plot_point_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              const std::string& plot_point_id, bool is_english);

Result<std::vector<BookPlotPointsTable>> fetch_book_plot_points(db::Connection& conn, const std::string& user_id,
                                                                const std::string& book_id, bool is_english);

// A whole row as given; no duplicate check; an existing id fails.
Result<bool> insert_sync_plot_point(db::Connection& conn, const BookPlotPointsTable& row, bool is_english);

Result<std::vector<SyncedPlotPointResult>> fetch_synced_plot_points(db::Connection& conn, const std::string& user_id,
                                                                    bool is_english);

// None or one row, whoever owns it.
Result<std::vector<BookPlotPointsTable>> fetch_complete_plot_point_by_id(db::Connection& conn,
                                                                         const std::string& plot_point_id,
                                                                         bool is_english);

}  // namespace domains::plotpoint::repo
