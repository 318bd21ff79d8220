#include "domains/incident/repo.hpp"

#include "db/statements.hpp"
#include "error/message_pair.hpp"

namespace domains::incident::repo {
namespace {

using error::MessagePair;

constexpr MessagePair delete_failed{"Unable to delete incident.", "Impossible de supprimer l'élément déclencheur."};
constexpr MessagePair update_failed{"Unable to update incident.", "Impossible de mettre à jour l'incident."};
constexpr MessagePair add_failed{"Unable to add incident.", "Impossible d'ajouter l'élément déclencheur."};
constexpr MessagePair add_no_row{"Error adding incident.",
                                 "Une erreur s'est produite lors de l'ajout de l'élément déclencheur."};
constexpr MessagePair list_failed{"Unable to retrieve incidents.", "Impossible de récupérer les incidents."};
constexpr MessagePair insert_sync_failed{"Unable to insert incident.", "Impossible d'insérer l'incident."};
constexpr MessagePair synced_failed{"Unable to retrieve synced incidents.",
                                    "Impossible de récupérer les incidents synchronisés."};
constexpr MessagePair exist_failed{"Unable to check incident existence.",
                                   "Impossible de vérifier l'existence de l'incident."};
constexpr MessagePair complete_failed{"Unable to retrieve complete incident.",
                                      "Impossible de récupérer l'incident complet."};

constexpr std::string_view row_columns = "incident_id, author_id, book_id, title, hashed_title, summary, last_update";

BookIncidentsTable read_row(db::RowReader& row) {
  return {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.optional_text(5), row.integer(6)};
}

}  // namespace

Result<bool> delete_incident(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                             const std::string& incident_id, bool is_english) {
  auto changed = db::execute(
      conn, "DELETE FROM book_incidents WHERE author_id=?1 AND book_id=?2 AND incident_id=?3",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id).bind(3, incident_id); }, delete_failed,
      is_english);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<bool> update_incident(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                             const std::string& incident_id, const std::string& encrypted_title,
                             const std::string& title_hash, const std::string& summary, std::int64_t last_update,
                             bool is_english) {
  auto changed = db::execute(
      conn,
      "UPDATE book_incidents SET title=?1, hashed_title=?2, summary=?3, last_update=?4 WHERE author_id=?5 AND "
      "book_id=?6 AND incident_id=?7",
      [&](db::Statement& s) {
        s.bind(1, encrypted_title)
            .bind(2, title_hash)
            .bind(3, summary)
            .bind(4, last_update)
            .bind(5, user_id)
            .bind(6, book_id)
            .bind(7, incident_id);
      },
      update_failed, is_english);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<std::string> insert_new_incident(db::Connection& conn, const std::string& incident_id,
                                        const std::string& user_id, const std::string& book_id,
                                        const std::string& encrypted_title, const std::string& title_hash,
                                        std::int64_t last_update, bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_incidents (incident_id, author_id, book_id, title, hashed_title, last_update) VALUES "
      "(?1,?2,?3,?4,?5,?6)",
      [&](db::Statement& s) {
        s.bind(1, incident_id)
            .bind(2, user_id)
            .bind(3, book_id)
            .bind(4, encrypted_title)
            .bind(5, title_hash)
            .bind(6, last_update);
      },
      add_failed, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return error::internal_failure(add_no_row, is_english);
  return incident_id;
}

Result<std::vector<BookIncidentsTable>> fetch_book_incidents(db::Connection& conn, const std::string& user_id,
                                                             const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn, "SELECT " + std::string(row_columns) + " FROM book_incidents WHERE author_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); }, read_row, list_failed, is_english);
}

Result<bool> insert_sync_incident(db::Connection& conn, const BookIncidentsTable& row, bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_incidents (incident_id, author_id, book_id, title, hashed_title, summary, last_update) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
      [&](db::Statement& s) {
        s.bind(1, row.incident_id)
            .bind(2, row.author_id)
            .bind(3, row.book_id)
            .bind(4, row.title)
            .bind(5, row.hashed_title)
            .bind(6, row.summary)
            .bind(7, row.last_update);
      },
      insert_sync_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<std::vector<SyncedIncidentResult>> fetch_synced_incidents(db::Connection& conn, const std::string& user_id,
                                                                 bool is_english) {
  return db::query_rows(
      conn, "SELECT incident_id, book_id, title, last_update FROM book_incidents WHERE author_id = ?1",
      [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) { return SyncedIncidentResult{row.text(0), row.text(1), row.text(2), row.integer(3)}; },
      synced_failed, is_english);
}

Result<std::vector<IncidentQuery>> fetch_all_incitent_incidents(db::Connection& conn, const std::string& user_id,
                                                                const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn, "SELECT incident_id, title, summary FROM book_incidents WHERE author_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [](db::RowReader& row) { return IncidentQuery{row.text(0), row.text(1), row.text(2)}; }, list_failed,
      is_english);
}

Result<bool> incident_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                            const std::string& incident_id, bool is_english) {
  auto row = db::query_first(
      conn, "SELECT 1 FROM book_incidents WHERE book_id=?1 AND incident_id=?2 AND author_id=?3",
      [&](db::Statement& s) { s.bind(1, book_id).bind(2, incident_id).bind(3, user_id); },
      [](db::RowReader&) { return true; }, exist_failed, is_english);
  if (!row) return fail(row.error());
  return row->has_value();
}

Result<std::vector<BookIncidentsTable>> fetch_complete_incident_by_id(db::Connection& conn,
                                                                      const std::string& incident_id,
                                                                      bool is_english) {
  return db::query_rows(
      conn, "SELECT " + std::string(row_columns) + " FROM book_incidents WHERE incident_id = ?1",
      [&](db::Statement& s) { s.bind(1, incident_id); }, read_row, complete_failed, is_english);
}

}  // namespace domains::incident::repo
