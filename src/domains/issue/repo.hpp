// The issue store: every statement on `book_issues`. Names arrive encrypted
// and hashed; rows are read back as stored. Failures carry the operation's
// own English/French text; the duplicate name is the one Validation.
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

namespace domains::issue::repo {

struct IssueQuery {
  std::string issue_id;
  std::string name;  // encrypted

  static constexpr std::string_view stored_in = "book_issues";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(IssueQuery, issue_id, name);
};

// One whole row, also the table's exchange record (column names as keys).
struct BookIssuesTable {
  std::string issue_id;
  std::string author_id;
  std::string book_id;
  std::string name;
  std::string hashed_issue_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookIssuesTable";
  static constexpr std::string_view stored_in = "book_issues";
  VELKORA_COLUMNS(BookIssuesTable, issue_id, author_id, book_id, name, hashed_issue_name, last_update);
  static constexpr auto fields() { return columns(); }
};

struct SyncedIssueResult {
  std::string issue_id;
  std::string book_id;
  std::string name;  // encrypted
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_issues";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedIssueResult, issue_id, book_id, name, last_update);
};

Result<bool> issue_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                         const std::string& issue_id, bool is_english);

// The book of the user's issue, none when the user has no such row.
Result<std::optional<std::string>> fetch_issue_book_id(db::Connection& conn, const std::string& user_id,
                                                       const std::string& issue_id, bool is_english);

// Deletes the user's issue whatever its book. Records no tombstone.
Result<bool> delete_issue(db::Connection& conn, const std::string& user_id, const std::string& issue_id,
                          bool is_english);

// Rewrites name, hash and last_update of the user's issue of that book.
Result<bool> update_issue(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                          const std::string& issue_id, const std::string& encrypted_name, const std::string& name_hash,
                          std::int64_t last_update, bool is_english);

// Refuses a name hash already used in the user's book, then inserts.
Result<std::string> insert_new_issue(db::Connection& conn, const std::string& issue_id, const std::string& user_id,
                                     const std::string& book_id, const std::string& encrypted_name,
                                     const std::string& name_hash, std::int64_t last_update, bool is_english);

Result<std::vector<BookIssuesTable>> fetch_book_issues(db::Connection& conn, const std::string& user_id,
                                                       const std::string& book_id, bool is_english);

// A whole row as given; no duplicate rule; an existing id fails.
Result<bool> insert_sync_issue(db::Connection& conn, const BookIssuesTable& row, bool is_english);

Result<std::vector<SyncedIssueResult>> fetch_synced_issues(db::Connection& conn, const std::string& user_id,
                                                           bool is_english);

Result<std::vector<IssueQuery>> fetch_issues_from_book(db::Connection& conn, const std::string& user_id,
                                                       const std::string& book_id, bool is_english);

// None or one row, whoever owns it.
Result<std::vector<BookIssuesTable>> fetch_complete_issue_by_id(db::Connection& conn, const std::string& issue_id,
                                                                bool is_english);

}  // namespace domains::issue::repo
