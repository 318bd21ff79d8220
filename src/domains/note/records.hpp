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
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::note {

using helpers::json_record::field;

// ---- argument records ----

struct CreateNoteData {
  std::string ownerType;
  std::string ownerId;
  std::string title;
  std::string content;
  std::vector<std::string> tags;

  static constexpr std::string_view record_name = "CreateNoteData";
  static constexpr auto fields() {
    using D = CreateNoteData;
    return std::tuple{field("ownerType", &D::ownerType), field("ownerId", &D::ownerId), field("title", &D::title),
                      field("content", &D::content), field("tags", &D::tags)};
  }
};

struct UpdateNoteData {
  std::string noteId;
  std::string title;
  std::string content;
  std::vector<std::string> tags;

  static constexpr std::string_view record_name = "UpdateNoteData";
  static constexpr auto fields() {
    using D = UpdateNoteData;
    return std::tuple{field("noteId", &D::noteId), field("title", &D::title), field("content", &D::content),
                      field("tags", &D::tags)};
  }
};

struct DeleteNoteData {
  std::string noteId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteNoteData";
  static constexpr auto fields() {
    using D = DeleteNoteData;
    return std::tuple{field("noteId", &D::noteId), field("bookId", &D::bookId), field("deletedAt", &D::deletedAt)};
  }
};

struct GetNoteListData {
  std::string bookId;
  std::optional<std::string> seriesId;

  static constexpr std::string_view record_name = "GetNoteListData";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &GetNoteListData::bookId), field("seriesId", &GetNoteListData::seriesId)};
  }
};

struct GetNoteDetailData {
  std::string noteId;

  static constexpr std::string_view record_name = "GetNoteDetailData";
  static constexpr auto fields() { return std::tuple{field("noteId", &GetNoteDetailData::noteId)}; }
};

struct MoveNoteData {
  std::string noteId;
  std::string ownerType;
  std::string ownerId;

  static constexpr std::string_view record_name = "MoveNoteData";
  static constexpr auto fields() {
    using D = MoveNoteData;
    return std::tuple{field("noteId", &D::noteId), field("ownerType", &D::ownerType), field("ownerId", &D::ownerId)};
  }
};

struct CreateNoteTagData {
  std::string ownerType;
  std::string ownerId;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view record_name = "CreateNoteTagData";
  static constexpr auto fields() {
    using D = CreateNoteTagData;
    return std::tuple{field("ownerType", &D::ownerType), field("ownerId", &D::ownerId), field("name", &D::name),
                      field("color", &D::color)};
  }
};

struct UpdateNoteTagData {
  std::string tagId;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view record_name = "UpdateNoteTagData";
  static constexpr auto fields() {
    using D = UpdateNoteTagData;
    return std::tuple{field("tagId", &D::tagId), field("name", &D::name), field("color", &D::color)};
  }
};

struct DeleteNoteTagData {
  std::string tagId;
  std::string ownerType;
  std::string ownerId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteNoteTagData";
  static constexpr auto fields() {
    using D = DeleteNoteTagData;
    return std::tuple{field("tagId", &D::tagId), field("ownerType", &D::ownerType), field("ownerId", &D::ownerId),
                      field("deletedAt", &D::deletedAt)};
  }
};

// ---- answers ----

struct NoteTagProps {
  std::string id;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view record_name = "NoteTagProps";
  static constexpr auto fields() {
    return std::tuple{field("id", &NoteTagProps::id), field("name", &NoteTagProps::name),
                      field("color", &NoteTagProps::color)};
  }
};

// A note as the list shows it: a preview of its content and its tags
// looked up; the owner as a book id or a series id.
struct NoteListItem {
  std::string id;
  std::string title;
  std::string content;
  std::vector<NoteTagProps> tags;
  std::optional<std::string> bookId;
  std::optional<std::string> seriesId;

  static constexpr std::string_view record_name = "NoteListItem";
  static constexpr auto fields() {
    using I = NoteListItem;
    return std::tuple{field("id", &I::id),     field("title", &I::title),   field("content", &I::content),
                      field("tags", &I::tags), field("bookId", &I::bookId), field("seriesId", &I::seriesId)};
  }
};

struct NoteListResponse {
  bool enabled = false;
  std::vector<NoteListItem> notes;
  std::vector<NoteTagProps> tags;

  static constexpr std::string_view record_name = "NoteListResponse";
  static constexpr auto fields() {
    return std::tuple{field("enabled", &NoteListResponse::enabled), field("notes", &NoteListResponse::notes),
                      field("tags", &NoteListResponse::tags)};
  }
};

// One note whole: its content and its tag ids as stored.
struct NoteProps {
  std::string id;
  std::string title;
  std::string content;
  std::vector<std::string> tags;

  static constexpr std::string_view record_name = "NoteProps";
  static constexpr auto fields() {
    return std::tuple{field("id", &NoteProps::id), field("title", &NoteProps::title),
                      field("content", &NoteProps::content), field("tags", &NoteProps::tags)};
  }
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
  static constexpr auto columns() {
    using R = NoteResult;
    return std::tuple{db::column("note_id", &R::note_id), db::column("owner_type", &R::owner_type),
                      db::column("owner_id", &R::owner_id), db::column("title", &R::title),
                      db::column("content", &R::content), db::column("tags", &R::tags)};
  }
};

// A note as the synchronisation's summaries list it.
struct SyncedNoteResult {
  std::string note_id;
  std::string owner_type;
  std::string owner_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "notes";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using R = SyncedNoteResult;
    return std::tuple{db::column("note_id", &R::note_id), db::column("owner_type", &R::owner_type),
                      db::column("owner_id", &R::owner_id), db::column("last_update", &R::last_update)};
  }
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
  static constexpr auto columns() {
    using T = NoteTable;
    return std::tuple{db::column("note_id", &T::note_id),       db::column("owner_type", &T::owner_type),
                      db::column("owner_id", &T::owner_id),     db::column("user_id", &T::user_id),
                      db::column("title", &T::title),           db::column("title_hash", &T::title_hash),
                      db::column("content", &T::content),       db::column("tags", &T::tags),
                      db::column("last_update", &T::last_update)};
  }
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
  static constexpr auto columns() {
    using U = NoteUpdate;
    return std::tuple{db::column("title", &U::title), db::column("title_hash", &U::title_hash),
                      db::column("content", &U::content), db::column("tags", &U::tags),
                      db::column("last_update", &U::last_update)};
  }
};

struct NoteTagsUpdate {
  std::string tags;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "notes";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{db::column("tags", &NoteTagsUpdate::tags),
                      db::column("last_update", &NoteTagsUpdate::last_update)};
  }
};

struct NoteOwnerUpdate {
  std::string owner_type;
  std::string owner_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "notes";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using U = NoteOwnerUpdate;
    return std::tuple{db::column("owner_type", &U::owner_type), db::column("owner_id", &U::owner_id),
                      db::column("last_update", &U::last_update)};
  }
};

}  // namespace domains::note::repo
