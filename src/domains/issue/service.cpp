/*
 * Puts the issue rules on top of the repo. Names are encrypted and hashed with the user's key
 * before they are stored, ids come from create_unique_id and times from the clock in seconds.
 * Removal first reads the issue's own book so the tombstone is recorded under it, then deletes
 * inside delete_with_tombstone. The list decrypts each name with one FieldCipher and fails if any
 * decryption failed.
 */
#include "domains/issue/service.hpp"

#include "crypto/key_manager.hpp"
#include "crypto/field_cipher.hpp"
#include "domains/act/stored_title.hpp"
#include "domains/issue/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::issue::service {

using act::service::IssueProps;

Result<std::string> add_new_issue(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                  const std::string& name, const std::optional<std::string>& issue_id,
                                  bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto stored = act::stored_title(name, *key);
  if (!stored) return fail(stored.error());
  return repo::insert_new_issue(conn, helpers::create_unique_id(issue_id), user_id, book_id, stored->encrypted,
                                stored->hash, helpers::timestamp_in_seconds(), is_english);
}

Result<bool> remove_issue(db::Connection& conn, const std::string& user_id, const std::string& issue_id,
                          std::int64_t deleted_at, bool is_english) {
  auto book_id = repo::fetch_issue_book_id(conn, user_id, issue_id, is_english);
  if (!book_id) return fail(book_id.error());
  // The user has no such issue: nothing is deleted and no tombstone is written.
  if (!*book_id) return false;
  return tombstone::service::delete_with_tombstone(
      conn, user_id, {"book_issues", issue_id, *book_id, deleted_at}, is_english,
      [&] { return repo::delete_issue(conn, user_id, issue_id, is_english); });
}

Result<void> rename_issues(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                           const std::vector<IssueProps>& issues, const std::string& key, bool is_english) {
  // Each issue is stored in turn and the first failure stops the loop; earlier updates of this
  // loop are not undone here.
  for (const auto& issue : issues) {
    auto stored = act::stored_title(issue.name, key);
    if (!stored) return fail(stored.error());
    // A false result, meaning no matching row, is not an error and the loop goes on.
    auto updated = repo::update_issue(conn, user_id, book_id, issue.id, stored->encrypted, stored->hash,
                                      helpers::timestamp_in_seconds(), is_english);
    if (!updated) return fail(updated.error());
  }
  return {};
}

Result<std::vector<IssueProps>> get_issues_from_book(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english) {
  auto rows = repo::fetch_issues_from_book(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // An empty stored name (a row from outside) reads as empty, not as a
  // decryption failure of the whole plan.
  crypto::FieldCipher cipher(*key);
  std::vector<IssueProps> issues;
  issues.reserve(rows->size());
  // The id is moved out of each row, since the rows are not used afterwards.
  for (auto& row : *rows) issues.push_back(IssueProps{std::move(row.issue_id), cipher.decrypt(row.name)});
  if (auto failed = cipher.failure()) return fail(*failed);
  return issues;
}

}  // namespace domains::issue::service
