// Notes and note tags: titles, contents, tag lists and tag names encrypted
// under the user's key, the list of a book composed with its series' notes
// when asked, a deleted tag stripped from the notes that carry it, and
// deletions recorded as tombstones. Every operation's writes are one
// transaction (a savepoint inside another's), so a failure leaves the
// database as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/note/records.hpp"
#include "error/app_error.hpp"

namespace domains::note::service {

// Notes longer than this many characters are listed shortened, with "...".
inline constexpr std::size_t preview_characters = 150;

// The book's notes and tags, then its series' when `series_id` is given,
// with the book's notes switch. A tag id the note names but neither owner
// has is left out of its item.
Result<NoteListResponse> get_note_list(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                       const std::optional<std::string>& series_id, bool is_english);

// The tags of one owner, decrypted under `key`.
Result<std::vector<NoteTagProps>> get_owner_tags(db::Connection& conn, const std::string& user_id,
                                                 const std::string& key, const std::string& owner_type,
                                                 const std::string& owner_id, bool is_english);

// The whole note, its tag ids as stored. "Note not found." when the user
// has none of that id.
Result<NoteProps> get_note_detail(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                                  bool is_english);

// Answers the new note's id.
Result<std::string> add_note(db::Connection& conn, const std::string& user_id, const std::string& owner_type,
                             const std::string& owner_id, const std::string& title, const std::string& content,
                             const std::vector<std::string>& tags, bool is_english);

// False when the user has no note of that id; the owner is kept.
Result<bool> update_note(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                         const std::string& title, const std::string& content, const std::vector<std::string>& tags,
                         bool is_english);

// Deletes the note and records a "notes" tombstone under the book it was
// deleted from. False (no tombstone) when there was none.
Result<bool> delete_note(db::Connection& conn, const std::string& user_id, const std::optional<std::string>& book_id,
                         const std::string& note_id, std::int64_t deleted_at, bool is_english);

Result<NoteTagProps> add_note_tag(db::Connection& conn, const std::string& user_id, const std::string& owner_type,
                                  const std::string& owner_id, const std::string& name,
                                  const std::optional<std::string>& color, bool is_english);

// An absent colour clears the stored one. False when there is no such tag.
Result<bool> update_note_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                             const std::string& name, const std::optional<std::string>& color, bool is_english);

// Strips the tag from the notes of the tag's own owner, deletes it and
// records a "note_tags" tombstone under that owner's id. The owner named by
// the caller serves only for a tag that is not stored (its notes are still
// stripped; the answer is then false).
Result<bool> delete_note_tag(db::Connection& conn, const std::string& user_id, const std::string& owner_type,
                             const std::string& owner_id, const std::string& tag_id, std::int64_t deleted_at,
                             bool is_english);

// The ids without any occurrence of `tag_id`, in their order.
std::vector<std::string> without_tag_id(const std::vector<std::string>& tags, const std::string& tag_id);

}  // namespace domains::note::service
