/*
 * Runs the SQL statements on book_incidents, where an incident is matched by author_id, book_id
 * and incident_id. Writes go through db::run, whose changed-row count becomes a bool, or an error
 * when an insert changed nothing. Reads build their SELECT with db::select_from and
 * db::select_rows. Title, title hash and summary are stored as the caller gives them.
 * fetch_complete_incident_by_id alone filters by incident id without the author.
 */
#include "domains/incident/repo.hpp"

#include "db/statements.hpp"
#include "error/message_pair.hpp"

namespace domains::incident::repo {
namespace {

using error::MessagePair;

// Each pair names one operation's failure in English and French; the French wording differs
// between some pairs, such as 'élément déclencheur' and 'incident'.
constexpr MessagePair delete_failed{"Unable to delete incident.", "Impossible de supprimer l'élément déclencheur."};
constexpr MessagePair update_failed{"Unable to update incident.", "Impossible de mettre à jour l'incident."};
constexpr MessagePair add_failed{"Unable to add incident.", "Impossible d'ajouter l'élément déclencheur."};
// Kept apart from add_failed: this one reports an insert that ran but changed no row.
constexpr MessagePair add_no_row{"Error adding incident.",
                                 "Une erreur s'est produite lors de l'ajout de l'élément déclencheur."};
// Shared by fetch_book_incidents and fetch_all_incitent_incidents.
constexpr MessagePair list_failed{"Unable to retrieve incidents.", "Impossible de récupérer les incidents."};
constexpr MessagePair insert_sync_failed{"Unable to insert incident.", "Impossible d'insérer l'incident."};
constexpr MessagePair synced_failed{"Unable to retrieve synced incidents.",
                                    "Impossible de récupérer les incidents synchronisés."};
constexpr MessagePair exist_failed{"Unable to check incident existence.",
                                   "Impossible de vérifier l'existence de l'incident."};
constexpr MessagePair complete_failed{"Unable to retrieve complete incident.",
                                      "Impossible de récupérer l'incident complet."};

}  // namespace

Result<bool> delete_incident(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                             const std::string& incident_id, bool is_english) {
  // A missing incident, or one owned by another author, changes zero rows and answers false rather
  // than an error.
  auto changed = db::run(conn, "DELETE FROM book_incidents WHERE author_id=?1 AND book_id=?2 AND incident_id=?3",
                         delete_failed, is_english, user_id, book_id, incident_id);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<bool> update_incident(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                             const std::string& incident_id, const std::string& encrypted_title,
                             const std::string& title_hash, const std::string& summary, std::int64_t last_update,
                             bool is_english) {
  // Binds title, hash, summary and time to ?1 through ?4, then author, book and incident to ?5
  // through ?7; the argument list must keep that order.
  auto changed = db::run(conn,
                         "UPDATE book_incidents SET title=?1, hashed_title=?2, summary=?3, last_update=?4 WHERE "
                         "author_id=?5 AND book_id=?6 AND incident_id=?7",
                         update_failed, is_english, encrypted_title, title_hash, summary, last_update, user_id,
                         book_id, incident_id);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<std::string> insert_new_incident(db::Connection& conn, const std::string& incident_id,
                                        const std::string& user_id, const std::string& book_id,
                                        const std::string& encrypted_title, const std::string& title_hash,
                                        std::int64_t last_update, bool is_english) {
  // summary is not among the inserted columns, so a new incident takes that column's default until
  // update_incident sets it.
  auto inserted = db::run(conn,
                          "INSERT INTO book_incidents (incident_id, author_id, book_id, title, hashed_title, "
                          "last_update) VALUES (?1,?2,?3,?4,?5,?6)",
                          add_failed, is_english, incident_id, user_id, book_id, encrypted_title, title_hash,
                          last_update);
  if (!inserted) return fail(inserted.error());
  // A run that succeeds but inserts nothing becomes an internal error with add_no_row instead of a
  // false answer.
  if (*inserted == 0) return error::internal_failure(add_no_row, is_english);
  // Answers the id the caller supplied, so the caller must choose it before the insert.
  return incident_id;
}

Result<std::vector<BookIncidentsTable>> fetch_book_incidents(db::Connection& conn, const std::string& user_id,
                                                             const std::string& book_id, bool is_english) {
  return db::select_rows<BookIncidentsTable>(
      conn, db::select_from<BookIncidentsTable>(" WHERE author_id=?1 AND book_id=?2"), list_failed, is_english,
      user_id, book_id);
}

Result<bool> insert_sync_incident(db::Connection& conn, const BookIncidentsTable& row, bool is_english) {
  // Inserts a row received whole; the answer is true when at least one row was inserted.
  auto inserted = db::insert_row(conn, row, insert_sync_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<std::vector<SyncedIncidentResult>> fetch_synced_incidents(db::Connection& conn, const std::string& user_id,
                                                                 bool is_english) {
  // Filters by author only, so the list covers the incidents of every book of the user.
  return db::select_rows<SyncedIncidentResult>(conn, db::select_from<SyncedIncidentResult>(" WHERE author_id = ?1"),
                                               synced_failed, is_english, user_id);
}

Result<std::vector<IncidentQuery>> fetch_all_incitent_incidents(db::Connection& conn, const std::string& user_id,
                                                                const std::string& book_id, bool is_english) {
  return db::select_rows<IncidentQuery>(conn, db::select_from<IncidentQuery>(" WHERE author_id=?1 AND book_id=?2"),
                                        list_failed, is_english, user_id, book_id);
}

Result<bool> incident_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                            const std::string& incident_id, bool is_english) {
  // Binds book, incident and author to ?1, ?2 and ?3, an order unlike the delete and update
  // statements above.
  return db::select_any(conn, "SELECT 1 FROM book_incidents WHERE book_id=?1 AND incident_id=?2 AND author_id=?3",
                        exist_failed, is_english, book_id, incident_id, user_id);
}

Result<std::vector<BookIncidentsTable>> fetch_complete_incident_by_id(db::Connection& conn,
                                                                      const std::string& incident_id,
                                                                      bool is_english) {
  // No author or book filter applies, so any row with this incident id is returned.
  return db::select_rows<BookIncidentsTable>(conn, db::select_from<BookIncidentsTable>(" WHERE incident_id = ?1"),
                                             complete_failed, is_english, incident_id);
}

}  // namespace domains::incident::repo
