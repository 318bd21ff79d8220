// The note tag store: every statement on `note_tags`. Notes name their tags
// inside their encrypted tag list, so nothing here touches `notes`; the note
// service strips a tag from the notes before it deletes the row. It writes
// what it is given and answers what is stored (no encryption, ids or times);
// each failure is Internal with the operation's message pair. No operation
// opens a transaction: the services wrap what must be atomic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/note_tag/records.hpp"
#include "error/app_error.hpp"

namespace domains::note_tag::repo {

// The tags of one owner ("book" or "series" and its id), in stored order.
Result<std::vector<NoteTagResult>> fetch_note_tags(db::Connection& conn, const std::string& user_id,
                                                   const std::string& owner_type, const std::string& owner_id,
                                                   bool is_english);

// Answers the tag id. "Unable to add note tag." on any failure (an id in
// use), "Error adding tag." when no row went in.
Result<std::string> insert_note_tag(db::Connection& conn, const NoteTagTable& row, bool is_english);

// Name, hash, colour (an absent one clears it) and time; false when the
// user has no tag of that id.
Result<bool> update_note_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                             const NoteTagUpdate& values, bool is_english);

Result<bool> delete_note_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                             bool is_english);

// ---- rows as stored, for the exchange of books and the synchronisation ----

Result<bool> is_note_tag_exist(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                               bool is_english);

// Inserts the row; a row of the same id, owner and user takes the new
// values, one elsewhere is left alone (false).
Result<bool> insert_sync_note_tag(db::Connection& conn, const NoteTagTable& row, bool is_english);

Result<bool> update_sync_note_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                                  const NoteTagUpdate& values, bool is_english);

// Every tag of the user, books' and series' alike.
Result<std::vector<SyncedNoteTagResult>> fetch_synced_note_tags(db::Connection& conn, const std::string& user_id,
                                                                bool is_english);

Result<std::optional<NoteTagTable>> fetch_note_tag_table_by_id(db::Connection& conn, const std::string& user_id,
                                                               const std::string& tag_id, bool is_english);

Result<std::vector<NoteTagTable>> fetch_note_tags_table_by_owner(db::Connection& conn, const std::string& user_id,
                                                                 const std::string& owner_type,
                                                                 const std::string& owner_id, bool is_english);

}  // namespace domains::note_tag::repo
