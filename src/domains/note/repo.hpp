// The note store: every statement on `notes`. A note's owner is a book or a
// series ("book"/"series" and its id), not checked. It writes what it is
// given and answers what is stored (no encryption, ids or times); each
// failure is Internal with the operation's message pair. No operation opens
// a transaction: the services and commands wrap what must be atomic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/note/records.hpp"
#include "error/app_error.hpp"

namespace domains::note::repo {

// The notes of one owner, in stored order.
Result<std::vector<NoteResult>> fetch_notes(db::Connection& conn, const std::string& user_id,
                                            const std::string& owner_type, const std::string& owner_id,
                                            bool is_english);

Result<std::optional<NoteResult>> fetch_note_by_id(db::Connection& conn, const std::string& user_id,
                                                   const std::string& note_id, bool is_english);

// Answers the note id. "Unable to add note." on any failure (an id in use),
// "Error adding note." when no row went in.
Result<std::string> insert_note(db::Connection& conn, const NoteTable& row, bool is_english);

// Each answers whether a row of the user with that id changed.
Result<bool> update_note(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                         const NoteUpdate& values, bool is_english);
Result<bool> update_note_tags(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                              const std::string& tags, std::int64_t last_update, bool is_english);
Result<bool> move_note(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                       const std::string& owner_type, const std::string& owner_id, std::int64_t last_update,
                       bool is_english);
Result<bool> delete_note(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                         bool is_english);

// ---- rows as stored, for the exchange of books and the synchronisation ----

Result<bool> is_note_exist(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                           bool is_english);

// Inserts the row; a row of the same id, owner and user takes the new
// values, one elsewhere is left alone (false).
Result<bool> insert_sync_note(db::Connection& conn, const NoteTable& row, bool is_english);

// An absent content or tag list is stored as NULL.
Result<bool> update_sync_note(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                              const NoteUpdate& values, bool is_english);

// Every note of the user, books' and series' alike.
Result<std::vector<SyncedNoteResult>> fetch_synced_notes(db::Connection& conn, const std::string& user_id,
                                                         bool is_english);

Result<std::optional<NoteTable>> fetch_note_table_by_id(db::Connection& conn, const std::string& user_id,
                                                        const std::string& note_id, bool is_english);

Result<std::vector<NoteTable>> fetch_notes_table_by_owner(db::Connection& conn, const std::string& user_id,
                                                          const std::string& owner_type, const std::string& owner_id,
                                                          bool is_english);

}  // namespace domains::note::repo
