// The act summary store: every statement on `book_act_summaries`. It writes
// what it is given and reads back what is stored (no encryption, no clock).
// Failures carry the operation's own English/French text, never SQLite's.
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

namespace domains::act::repo {

struct ActSummaryPair {
  std::int64_t act_index = 0;
  std::string summary;  // stored form; NULL reads as the empty text

  static constexpr std::string_view stored_in = "book_act_summaries";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(ActSummaryPair, act_index, summary);
};

// One whole row, also the table's exchange record (column names as keys).
struct BookActSummariesTable {
  std::string act_sum_id;
  std::string book_id;
  std::string user_id;
  std::int64_t act_index = 0;
  std::optional<std::string> summary;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookActSummariesTable";
  static constexpr std::string_view stored_in = "book_act_summaries";
  VELKORA_COLUMNS(BookActSummariesTable, act_sum_id, book_id, user_id, act_index, summary, last_update);
  static constexpr auto fields() { return columns(); }
};

struct SyncedActSummaryResult {
  std::string act_sum_id;
  std::string book_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_act_summaries";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedActSummaryResult, act_sum_id, book_id, last_update);
};

// The book's (act index, summary) pairs in the database's order.
Result<std::vector<ActSummaryPair>> fetch_all_acts(db::Connection& conn, const std::string& user_id,
                                                   const std::string& book_id, bool is_english);

// Answers the id it was given. A failing statement and one that adds no row
// have messages of their own.
Result<std::string> insert_act_summary(db::Connection& conn, const std::string& act_sum_id,
                                       const std::string& user_id, const std::string& book_id, std::int64_t act_index,
                                       const std::string& summary, std::int64_t last_update, bool is_english);

// Rewrites summary and last_update of every row of that act (there may be
// two after exchange inserts); false when none matched.
Result<bool> update_act_summary(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                std::int64_t act_index, const std::string& summary, std::int64_t last_update,
                                bool is_english);

Result<bool> act_summarize_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                 std::int64_t act_index, bool is_english);

// A row received from the server, stored as given; an absent summary is
// NULL. An existing id fails.
Result<bool> insert_sync_act_summary(db::Connection& conn, const BookActSummariesTable& row, bool is_english);

Result<std::vector<BookActSummariesTable>> fetch_book_act_summaries(db::Connection& conn, const std::string& user_id,
                                                                    const std::string& book_id, bool is_english);

// Every act summary of the user, all books.
Result<std::vector<SyncedActSummaryResult>> fetch_synced_act_summaries(db::Connection& conn,
                                                                       const std::string& user_id, bool is_english);

// None or one row, whoever owns it.
Result<std::vector<BookActSummariesTable>> fetch_complete_act_summary_by_id(db::Connection& conn,
                                                                            const std::string& act_sum_id,
                                                                            bool is_english);

}  // namespace domains::act::repo
