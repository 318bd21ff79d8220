/*
 * Adds, removes and lists a user's book incidents on top of the incident repo. Titles are
 * encrypted and hashed with the user's key before the insert. Removal runs the repo delete inside
 * delete_with_tombstone, with a record naming the table, id, book and time. The list decrypts the
 * title and summary of each row with one FieldCipher and attaches the chapter links that name the
 * row's id.
 */
#include "domains/incident/service.hpp"

#include "crypto/key_manager.hpp"
#include "crypto/field_cipher.hpp"
#include "domains/act/stored_title.hpp"
#include "domains/incident/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::incident::service {

using act::service::ActChapter;
using act::service::IncidentProps;

Result<std::string> add_new_incident(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                     const std::string& title, const std::optional<std::string>& incident_id,
                                     bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto stored = act::stored_title(title, *key);
  if (!stored) return fail(stored.error());
  // create_unique_id keeps a supplied id and makes one only when none is given; last_update is the
  // current clock in seconds.
  return repo::insert_new_incident(conn, helpers::create_unique_id(incident_id), user_id, book_id, stored->encrypted,
                                   stored->hash, helpers::timestamp_in_seconds(), is_english);
}

Result<bool> remove_incident(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                             const std::string& incident_id, std::int64_t deleted_at, bool is_english) {
  // The delete is scoped by book, so the request's book is the row's own.
  return tombstone::service::delete_with_tombstone(
      conn, user_id, {"book_incidents", incident_id, book_id, deleted_at}, is_english,
      [&] { return repo::delete_incident(conn, user_id, book_id, incident_id, is_english); });
}

Result<std::vector<IncidentProps>> get_incitents_incidents(db::Connection& conn, const std::string& user_id,
                                                           const std::string& book_id,
                                                           const std::vector<ActChapter>& links, bool is_english) {
  auto rows = repo::fetch_all_incitent_incidents(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  std::vector<IncidentProps> incidents;
  incidents.reserve(rows->size());
  for (auto& row : *rows) {
    std::vector<ActChapter> chapters;
    for (const auto& link : links) {
      // Each row scans every link, keeping their order: links for A, B, A give row A the first and
      // third.
      if (link.incidentId == row.incident_id) chapters.push_back(link);
    }
    auto title = cipher.decrypt(row.title);
    auto summary = cipher.decrypt(row.summary);
    // row.incident_id is moved only here, after the inner loop has compared it; moving it earlier
    // would break the matching.
    incidents.push_back(IncidentProps{std::move(row.incident_id), std::move(title), std::move(summary), std::move(chapters)});
  }
  // Decrypt results are used as returned; a failure the cipher recorded during the loop fails the
  // whole list.
  if (auto failed = cipher.failure()) return fail(*failed);
  return incidents;
}

}  // namespace domains::incident::service
