// The rows of `note_tags` as the note tag store reads and writes them:
// texts as stored (the name is cipher, the colour plain).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "db/declared_table.hpp"

namespace domains::note_tag::repo {

// A tag as the note screens' lists read it.
struct NoteTagResult {
  std::string tag_id;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view stored_in = "note_tags";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(NoteTagResult, tag_id, name, color);
};

// A tag as the synchronisation's summaries list it.
struct SyncedNoteTagResult {
  std::string tag_id;
  std::string owner_type;
  std::string owner_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "note_tags";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedNoteTagResult, tag_id, owner_type, owner_id, last_update);
};

// A whole row, as exchange and synchronisation move it.
struct NoteTagTable {
  std::string tag_id;
  std::string owner_type;
  std::string owner_id;
  std::string user_id;
  std::string name;
  std::string name_hash;
  std::optional<std::string> color;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "note_tags";
  VELKORA_COLUMNS(NoteTagTable, tag_id, owner_type, owner_id, user_id, name, name_hash, color, last_update);
};

// What an edit of a tag rewrites: never its owner.
struct NoteTagUpdate {
  std::string name;
  std::string name_hash;
  std::optional<std::string> color;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "note_tags";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(NoteTagUpdate, name, name_hash, color, last_update);
};

}  // namespace domains::note_tag::repo
