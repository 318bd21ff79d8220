// The rules around the issue store: name encryption and hash, ids, times,
// renames from the story save and the tombstone of a removal.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/act/records.hpp"
#include "error/app_error.hpp"

namespace domains::issue::service {

// The supplied id (the empty text too) or a new one, after the duplicate
// name check of the book.
Result<std::string> add_new_issue(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                  const std::string& name, const std::optional<std::string>& issue_id,
                                  bool is_english);

// Deletes the user's issue and records its tombstone under the row's own
// book, both or neither; false when nothing matched.
Result<bool> remove_issue(db::Connection& conn, const std::string& user_id, const std::string& issue_id,
                          std::int64_t deleted_at, bool is_english);

// Stores the names of the given issues of the book (encrypted, hashed,
// stamped) with the key already read. An issue that matches no row of
// the user's book is passed over.
Result<void> rename_issues(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                           const std::vector<act::service::IssueProps>& issues, const std::string& key,
                           bool is_english);

Result<std::vector<act::service::IssueProps>> get_issues_from_book(db::Connection& conn, const std::string& user_id,
                                                                   const std::string& book_id, bool is_english);

}  // namespace domains::issue::service
