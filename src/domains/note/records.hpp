// The records of notes: the argument records of the nine commands, their
// answers, and the rows of `notes` as the store reads and writes them
// (title, content and tag list as cipher).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "db/declared_table.hpp"
#include "domains/tag_records.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::note {

// ---- argument records ----

struct CreateNoteData {
  std::string ownerType;
  std::string ownerId;
  std::string title;
  std::string content;
  std::vector<std::string> tags;

  VELKORA_RECORD(CreateNoteData, ownerType, ownerId, title, content, tags);
};

struct UpdateNoteData {
  std::string noteId;
  std::string title;
  std::string content;
  std::vector<std::string> tags;

  VELKORA_RECORD(UpdateNoteData, noteId, title, content, tags);
};

struct DeleteNoteData {
  std::string noteId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteNoteData, noteId, bookId, deletedAt);
};

struct GetNoteListData {
  std::string bookId;
  std::optional<std::string> seriesId;

  VELKORA_RECORD(GetNoteListData, bookId, seriesId);
};

struct GetNoteDetailData {
  std::string noteId;

  VELKORA_RECORD(GetNoteDetailData, noteId);
};

struct MoveNoteData {
  std::string noteId;
  std::string ownerType;
  std::string ownerId;

  VELKORA_RECORD(MoveNoteData, noteId, ownerType, ownerId);
};

struct CreateNoteTagData {
  std::string ownerType;
  std::string ownerId;
  std::string name;
  std::optional<std::string> color;

  VELKORA_RECORD(CreateNoteTagData, ownerType, ownerId, name, color);
};

inline constexpr std::string_view update_note_tag_name = "UpdateNoteTagData";
using UpdateNoteTagData = TagUpdate<update_note_tag_name>;

struct DeleteNoteTagData {
  std::string tagId;
  std::string ownerType;
  std::string ownerId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteNoteTagData, tagId, ownerType, ownerId, deletedAt);
};

// ---- answers ----

inline constexpr std::string_view note_tag_props_name = "NoteTagProps";
using NoteTagProps = TagProps<note_tag_props_name>;

// A note as the list shows it: a preview of its content and its tags
// looked up; the owner as a book id or a series id.
struct NoteListItem {
  std::string id;
  std::string title;
  std::string content;
  std::vector<NoteTagProps> tags;
  std::optional<std::string> bookId;
  std::optional<std::string> seriesId;

  VELKORA_RECORD(NoteListItem, id, title, content, tags, bookId, seriesId);
};

struct NoteListResponse {
  bool enabled = false;
  std::vector<NoteListItem> notes;
  std::vector<NoteTagProps> tags;

  VELKORA_RECORD(NoteListResponse, enabled, notes, tags);
};

// One note whole: its content and its tag ids as stored.
struct NoteProps {
  std::string id;
  std::string title;
  std::string content;
  std::vector<std::string> tags;

  VELKORA_RECORD(NoteProps, id, title, content, tags);
};

}  // namespace domains::note

namespace domains::note::repo {

// A note as the screens read it.
struct NoteResult {
  std::string note_id;
  std::string owner_type;
  std::string owner_id;
  std::string title;
  std::optional<std::string> content;
  std::optional<std::string> tags;

  static constexpr std::string_view stored_in = "notes";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(NoteResult, note_id, owner_type, owner_id, title, content, tags);
};

// A note as the synchronisation's summaries list it.
struct SyncedNoteResult {
  std::string note_id;
  std::string owner_type;
  std::string owner_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "notes";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedNoteResult, note_id, owner_type, owner_id, last_update);
};

// A whole row, as exchange and synchronisation move it.
struct NoteTable {
  std::string note_id;
  std::string owner_type;
  std::string owner_id;
  std::string user_id;
  std::string title;
  std::string title_hash;
  std::optional<std::string> content;
  std::optional<std::string> tags;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "notes";
  VELKORA_COLUMNS(NoteTable, note_id, owner_type, owner_id, user_id, title, title_hash, content, tags, last_update);
};

// What an edit of a note rewrites: never its owner.
struct NoteUpdate {
  std::string title;
  std::string title_hash;
  std::optional<std::string> content;
  std::optional<std::string> tags;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "notes";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(NoteUpdate, title, title_hash, content, tags, last_update);
};

struct NoteTagsUpdate {
  std::string tags;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "notes";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(NoteTagsUpdate, tags, last_update);
};

struct NoteOwnerUpdate {
  std::string owner_type;
  std::string owner_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "notes";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(NoteOwnerUpdate, owner_type, owner_id, last_update);
};

}  // namespace domains::note::repo
