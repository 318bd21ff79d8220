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
  static constexpr auto columns() {
    return std::tuple{db::column("tag_id", &NoteTagResult::tag_id), db::column("name", &NoteTagResult::name),
                      db::column("color", &NoteTagResult::color)};
  }
};

// A tag as the synchronisation's summaries list it.
struct SyncedNoteTagResult {
  std::string tag_id;
  std::string owner_type;
  std::string owner_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "note_tags";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using R = SyncedNoteTagResult;
    return std::tuple{db::column("tag_id", &R::tag_id), db::column("owner_type", &R::owner_type),
                      db::column("owner_id", &R::owner_id), db::column("last_update", &R::last_update)};
  }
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
  static constexpr auto columns() {
    using T = NoteTagTable;
    return std::tuple{db::column("tag_id", &T::tag_id),       db::column("owner_type", &T::owner_type),
                      db::column("owner_id", &T::owner_id),   db::column("user_id", &T::user_id),
                      db::column("name", &T::name),           db::column("name_hash", &T::name_hash),
                      db::column("color", &T::color),         db::column("last_update", &T::last_update)};
  }
};

// What an edit of a tag rewrites: never its owner.
struct NoteTagUpdate {
  std::string name;
  std::string name_hash;
  std::optional<std::string> color;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "note_tags";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using U = NoteTagUpdate;
    return std::tuple{db::column("name", &U::name), db::column("name_hash", &U::name_hash),
                      db::column("color", &U::color), db::column("last_update", &U::last_update)};
  }
};

}  // namespace domains::note_tag::repo
