/*
 * Runs every statement on `note_tags` through the db helpers, each operation with its own message
 * pair for failure. Reads, updates and deletes match the given user_id, so another user's tag with
 * the same id is neither seen nor touched. Writes answer a row count, which changed_rows turns
 * into whether anything changed.
 */
#include "domains/note_tag/repo.hpp"

#include "db/statements.hpp"

namespace domains::note_tag::repo {
namespace {

using error::internal_failure;
using error::MessagePair;

constexpr MessagePair list_pair{"Unable to retrieve note tags.", "Impossible de récupérer les tags de notes."};
constexpr MessagePair add_pair{"Unable to add note tag.", "Impossible d'ajouter le tag de note."};
constexpr MessagePair not_added_pair{"Error adding tag.", "Une erreur s'est produite lors de l'ajout du tag."};
constexpr MessagePair update_pair{"Unable to update note tag.", "Impossible de mettre à jour le tag de note."};
constexpr MessagePair delete_pair{"Unable to delete note tag.", "Impossible de supprimer le tag de note."};
constexpr MessagePair exist_pair{"Unable to check tag existence.", "Impossible de vérifier l'existence du tag."};
constexpr MessagePair insert_sync_pair{"Unable to insert note tag.", "Impossible d'insérer le tag de note."};
constexpr MessagePair synced_pair{"Unable to retrieve synced note tags.",
                                  "Impossible de récupérer les tags de notes synchronisés."};
constexpr MessagePair one_pair{"Unable to retrieve note tag.", "Impossible de récupérer le tag de note."};

// A row of the same id and owner of the same user takes the new values; a
// row of that id elsewhere is left alone and nothing is written.
constexpr std::string_view replace_clause =
    " ON CONFLICT(tag_id) DO UPDATE SET name=excluded.name, name_hash=excluded.name_hash, color=excluded.color, "
    "last_update=excluded.last_update WHERE note_tags.user_id=excluded.user_id AND "
    "note_tags.owner_type=excluded.owner_type AND note_tags.owner_id=excluded.owner_id";

// A store error passes through unchanged; a count of 0 answers false and any positive count
// answers true.
Result<bool> changed_rows(Result<std::int64_t> changed) {
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

// Shared by the screen's edit and the synchronisation's, it binds tag_id then user_id in the order
// of the clause's unnumbered placeholders.
Result<bool> update_with(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                         const NoteTagUpdate& values, bool is_english) {
  return changed_rows(
      db::update_row(conn, values, " WHERE tag_id=? AND user_id=?", update_pair, is_english, tag_id, user_id));
}

}  // namespace

Result<std::vector<NoteTagResult>> fetch_note_tags(db::Connection& conn, const std::string& user_id,
                                                   const std::string& owner_type, const std::string& owner_id,
                                                   bool is_english) {
  // The numbered placeholders bind user, owner type and owner id in that order. No ORDER BY is
  // given.
  return db::select_rows<NoteTagResult>(
      conn, db::select_from<NoteTagResult>(" WHERE user_id=?1 AND owner_type=?2 AND owner_id=?3"), list_pair,
      is_english, user_id, owner_type, owner_id);
}

Result<std::string> insert_note_tag(db::Connection& conn, const NoteTagTable& row, bool is_english) {
  // An insert error answers add_pair, and a statement that inserts nothing answers not_added_pair.
  auto inserted = db::insert_row(conn, row, add_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(not_added_pair, is_english);
  // The id answered is the one the caller put in the row, not one made by the database.
  return row.tag_id;
}

Result<bool> update_note_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                             const NoteTagUpdate& values, bool is_english) {
  return update_with(conn, user_id, tag_id, values, is_english);
}

Result<bool> delete_note_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                             bool is_english) {
  // False when the user has no tag of that id; notes that list it are not touched here.
  return changed_rows(
      db::run(conn, "DELETE FROM note_tags WHERE tag_id=?1 AND user_id=?2", delete_pair, is_english, tag_id, user_id));
}

Result<bool> is_note_tag_exist(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                               bool is_english) {
  // True when a row of this user has that id.
  return db::select_any(conn, "SELECT 1 FROM note_tags WHERE tag_id=?1 AND user_id=?2", exist_pair, is_english,
                        tag_id, user_id);
}

Result<bool> insert_sync_note_tag(db::Connection& conn, const NoteTagTable& row, bool is_english) {
  // On an id conflict, the WHERE of replace_clause decides. The same user and owner updates the
  // row (true); any other case changes nothing and answers false.
  return changed_rows(db::insert_row(conn, row, insert_sync_pair, is_english, replace_clause));
}

Result<bool> update_sync_note_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                                  const NoteTagUpdate& values, bool is_english) {
  return update_with(conn, user_id, tag_id, values, is_english);
}

Result<std::vector<SyncedNoteTagResult>> fetch_synced_note_tags(db::Connection& conn, const std::string& user_id,
                                                                bool is_english) {
  // Every tag of the user, whatever its owner; only the id, owner and time are read.
  return db::select_rows<SyncedNoteTagResult>(conn, db::select_from<SyncedNoteTagResult>(" WHERE user_id=?1"),
                                              synced_pair, is_english, user_id);
}

Result<std::optional<NoteTagTable>> fetch_note_tag_table_by_id(db::Connection& conn, const std::string& user_id,
                                                               const std::string& tag_id, bool is_english) {
  // Absent when the user has no such tag; delete_note_tag in the note service then falls back to
  // the caller's owner.
  return db::select_first<NoteTagTable>(conn, db::select_from<NoteTagTable>(" WHERE user_id=?1 AND tag_id=?2"),
                                        one_pair, is_english, user_id, tag_id);
}

Result<std::vector<NoteTagTable>> fetch_note_tags_table_by_owner(db::Connection& conn, const std::string& user_id,
                                                                 const std::string& owner_type,
                                                                 const std::string& owner_id, bool is_english) {
  // Whole rows with names still in cipher; failures share the list message with fetch_note_tags.
  return db::select_rows<NoteTagTable>(
      conn, db::select_from<NoteTagTable>(" WHERE user_id=?1 AND owner_type=?2 AND owner_id=?3"), list_pair,
      is_english, user_id, owner_type, owner_id);
}

}  // namespace domains::note_tag::repo
