/*
 * Reads and writes the notes table for one user at a time: every query and change is filtered by
 * user_id, so no call reaches another user's notes. Each operation hands the db helpers a pair of
 * English and French messages, with is_english to choose between them. Changes report through
 * changed_rows whether a row was touched. The sync insert upserts through replace_clause, so a
 * received note replaces only a row of the same user and owner.
 */
#include "domains/note/repo.hpp"

#include "db/statements.hpp"

namespace domains::note::repo {
namespace {

using error::internal_failure;
using error::MessagePair;

// list_pair serves both owner listings and one_pair both single-note reads, so their errors read
// alike.
constexpr MessagePair list_pair{"Unable to retrieve notes.", "Impossible de récupérer les notes."};
constexpr MessagePair one_pair{"Unable to retrieve note.", "Impossible de récupérer la note."};
constexpr MessagePair add_pair{"Unable to add note.", "Impossible d'ajouter la note."};
constexpr MessagePair not_added_pair{"Error adding note.", "Une erreur s'est produite lors de l'ajout de la note."};
constexpr MessagePair update_pair{"Unable to update note.", "Impossible de mettre à jour la note."};
constexpr MessagePair update_tags_pair{"Unable to update note tags.",
                                       "Impossible de mettre à jour les tags de la note."};
constexpr MessagePair move_pair{"Unable to move note.", "Impossible de déplacer la note."};
constexpr MessagePair delete_pair{"Unable to delete note.", "Impossible de supprimer la note."};
constexpr MessagePair exist_pair{"Unable to check note existence.", "Impossible de vérifier l'existence de la note."};
constexpr MessagePair insert_sync_pair{"Unable to insert note.", "Impossible d'insérer la note."};
constexpr MessagePair synced_pair{"Unable to retrieve synced notes.",
                                  "Impossible de récupérer les notes synchronisées."};

// A row of the same id and owner of the same user takes the new values; a
// row of that id elsewhere is left alone and nothing is written.
constexpr std::string_view replace_clause =
    " ON CONFLICT(note_id) DO UPDATE SET title=excluded.title, title_hash=excluded.title_hash, "
    "content=excluded.content, tags=excluded.tags, last_update=excluded.last_update WHERE "
    "notes.user_id=excluded.user_id AND notes.owner_type=excluded.owner_type AND notes.owner_id=excluded.owner_id";

// Binds the note id first and the user id second; callers pass them in that order after the
// values.
constexpr std::string_view by_id = " WHERE note_id=? AND user_id=?";

// A count of 0 means no row of this user matched, or the sync upsert skipped the row, so the
// answer is false rather than an error; a count of 1 gives true.
Result<bool> changed_rows(Result<std::int64_t> changed) {
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

}  // namespace

Result<std::vector<NoteResult>> fetch_notes(db::Connection& conn, const std::string& user_id,
                                            const std::string& owner_type, const std::string& owner_id,
                                            bool is_english) {
  // The numbered placeholders bind user, owner type and owner id in the order the arguments
  // follow.
  return db::select_rows<NoteResult>(
      conn, db::select_from<NoteResult>(" WHERE user_id=?1 AND owner_type=?2 AND owner_id=?3"), list_pair,
      is_english, user_id, owner_type, owner_id);
}

Result<std::optional<NoteResult>> fetch_note_by_id(db::Connection& conn, const std::string& user_id,
                                                   const std::string& note_id, bool is_english) {
  // An id that is not this user's gives an empty optional rather than an error.
  return db::select_first<NoteResult>(conn, db::select_from<NoteResult>(" WHERE user_id=?1 AND note_id=?2"),
                                      one_pair, is_english, user_id, note_id);
}

Result<std::string> insert_note(db::Connection& conn, const NoteTable& row, bool is_english) {
  auto inserted = db::insert_row(conn, row, add_pair, is_english);
  if (!inserted) return fail(inserted.error());
  // A plain insert that reports no row written becomes an error, unlike the change methods, which
  // answer false.
  if (*inserted == 0) return internal_failure(not_added_pair, is_english);
  return row.note_id;
}

Result<bool> update_note(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                         const NoteUpdate& values, bool is_english) {
  // NoteUpdate has no owner columns, so an edit never moves a note.
  return changed_rows(db::update_row(conn, values, by_id, update_pair, is_english, note_id, user_id));
}

Result<bool> update_note_tags(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                              const std::string& tags, std::int64_t last_update, bool is_english) {
  const NoteTagsUpdate values{tags, last_update};
  // The tag list is replaced whole, and the time stamp moves with it.
  return changed_rows(db::update_row(conn, values, by_id, update_tags_pair, is_english, note_id, user_id));
}

Result<bool> move_note(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                       const std::string& owner_type, const std::string& owner_id, std::int64_t last_update,
                       bool is_english) {
  const NoteOwnerUpdate values{owner_type, owner_id, last_update};
  // Only owner and time change; title and texts stay as stored.
  return changed_rows(db::update_row(conn, values, by_id, move_pair, is_english, note_id, user_id));
}

Result<bool> delete_note(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                         bool is_english) {
  // Deleting a note of another user, or one already gone, answers false.
  return changed_rows(
      db::run(conn, "DELETE FROM notes WHERE note_id=?1 AND user_id=?2", delete_pair, is_english, note_id, user_id));
}

Result<bool> is_note_exist(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                           bool is_english) {
  // Reports only whether a matching row exists; no columns are read.
  return db::select_any(conn, "SELECT 1 FROM notes WHERE note_id=?1 AND user_id=?2", exist_pair, is_english, note_id,
                        user_id);
}

Result<bool> insert_sync_note(db::Connection& conn, const NoteTable& row, bool is_english) {
  // With replace_clause, a new id is inserted and an id of the same user and owner is updated. An
  // id held by another user or owner leaves the count at 0, which gives false.
  return changed_rows(db::insert_row(conn, row, insert_sync_pair, is_english, replace_clause));
}

Result<bool> update_sync_note(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                              const NoteUpdate& values, bool is_english) {
  // Same statement and answers as update_note.
  return update_note(conn, user_id, note_id, values, is_english);
}

Result<std::vector<SyncedNoteResult>> fetch_synced_notes(db::Connection& conn, const std::string& user_id,
                                                         bool is_english) {
  // Every note of the user, whatever its owner, with only its id, owner and time.
  return db::select_rows<SyncedNoteResult>(conn, db::select_from<SyncedNoteResult>(" WHERE user_id=?1"), synced_pair,
                                           is_english, user_id);
}

Result<std::optional<NoteTable>> fetch_note_table_by_id(db::Connection& conn, const std::string& user_id,
                                                        const std::string& note_id, bool is_english) {
  // The whole row, with its texts still stored as cipher.
  return db::select_first<NoteTable>(conn, db::select_from<NoteTable>(" WHERE user_id=?1 AND note_id=?2"), one_pair,
                                     is_english, user_id, note_id);
}

Result<std::vector<NoteTable>> fetch_notes_table_by_owner(db::Connection& conn, const std::string& user_id,
                                                          const std::string& owner_type, const std::string& owner_id,
                                                          bool is_english) {
  // The whole-row counterpart of fetch_notes, which gather_notes uses to collect a book's notes.
  return db::select_rows<NoteTable>(
      conn, db::select_from<NoteTable>(" WHERE user_id=?1 AND owner_type=?2 AND owner_id=?3"), list_pair, is_english,
      user_id, owner_type, owner_id);
}

}  // namespace domains::note::repo
