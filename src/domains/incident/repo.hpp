// The incident store: every statement on `book_incidents`. Titles and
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

namespace domains::incident::repo {

struct IncidentQuery {
  std::string incident_id;
  std::string title;    // encrypted
  std::string summary;  // encrypted or empty; NULL reads as empty

  static constexpr std::string_view stored_in = "book_incidents";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(IncidentQuery, incident_id, title, summary);
};

// One whole row, also the table's exchange record (column names as keys).
struct BookIncidentsTable {
  std::string incident_id;
  std::string author_id;
  std::string book_id;
  std::string title;
  std::string hashed_title;
  std::optional<std::string> summary;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookIncidentsTable";
  static constexpr std::string_view stored_in = "book_incidents";
  VELKORA_COLUMNS(BookIncidentsTable, incident_id, author_id, book_id, title, hashed_title, summary, last_update);
  static constexpr auto fields() { return columns(); }
};

struct SyncedIncidentResult {
  std::string incident_id;
  std::string book_id;
  std::string title;  // encrypted
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_incidents";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedIncidentResult, incident_id, book_id, title, last_update);
};

// Deletes the user's incident of that book; its links go with it. Records
// no tombstone.
Result<bool> delete_incident(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                             const std::string& incident_id, bool is_english);

// Rewrites title, hash, summary and last_update.
Result<bool> update_incident(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                             const std::string& incident_id, const std::string& encrypted_title,
                             const std::string& title_hash, const std::string& summary, std::int64_t last_update,
                             bool is_english);

// No duplicate rule; the summary stays NULL. Answers the id given.
Result<std::string> insert_new_incident(db::Connection& conn, const std::string& incident_id,
                                        const std::string& user_id, const std::string& book_id,
                                        const std::string& encrypted_title, const std::string& title_hash,
                                        std::int64_t last_update, bool is_english);

Result<std::vector<BookIncidentsTable>> fetch_book_incidents(db::Connection& conn, const std::string& user_id,
                                                             const std::string& book_id, bool is_english);

// A whole row as given; an existing id fails.
Result<bool> insert_sync_incident(db::Connection& conn, const BookIncidentsTable& row, bool is_english);

Result<std::vector<SyncedIncidentResult>> fetch_synced_incidents(db::Connection& conn, const std::string& user_id,
                                                                 bool is_english);

Result<std::vector<IncidentQuery>> fetch_all_incitent_incidents(db::Connection& conn, const std::string& user_id,
                                                                const std::string& book_id, bool is_english);

Result<bool> incident_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                            const std::string& incident_id, bool is_english);

// None or one row, whoever owns it.
Result<std::vector<BookIncidentsTable>> fetch_complete_incident_by_id(db::Connection& conn,
                                                                      const std::string& incident_id,
                                                                      bool is_english);

}  // namespace domains::incident::repo
