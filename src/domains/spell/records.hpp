// The records of book spells: the spell the interface sends, the argument
// records of the nine book spell commands, their answers, and the rows of
// `book_spells` as stored.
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

namespace domains::spell {

using helpers::json_record::field;

// A spell as the interface writes it; its id travels beside it.
struct SpellData {
  std::string name;
  std::string description;
  std::string appearance;
  std::vector<std::string> tags;  // tag ids, in the author's order
  std::optional<std::string> powerLevel;
  std::optional<std::string> components;
  std::optional<std::string> limitations;
  std::optional<std::string> notes;
  std::optional<std::string> seriesSpellId;

  static constexpr std::string_view record_name = "SpellData";
  static constexpr auto fields() {
    using S = SpellData;
    return std::tuple{field("name", &S::name),
                      field("description", &S::description),
                      field("appearance", &S::appearance),
                      field("tags", &S::tags),
                      field("powerLevel", &S::powerLevel),
                      field("components", &S::components),
                      field("limitations", &S::limitations),
                      field("notes", &S::notes),
                      field("seriesSpellId", &S::seriesSpellId)};
  }
};

// ---- argument records ----

struct GetSpellListData {
  std::string bookId;

  static constexpr std::string_view record_name = "GetSpellListData";
  static constexpr auto fields() { return std::tuple{field("bookId", &GetSpellListData::bookId)}; }
};

struct GetSpellTagsData {
  std::string bookId;

  static constexpr std::string_view record_name = "GetSpellTagsData";
  static constexpr auto fields() { return std::tuple{field("bookId", &GetSpellTagsData::bookId)}; }
};

struct GetSpellDetailData {
  std::string spellId;

  static constexpr std::string_view record_name = "GetSpellDetailData";
  static constexpr auto fields() { return std::tuple{field("spellId", &GetSpellDetailData::spellId)}; }
};

struct CreateSpellData {
  std::string bookId;
  SpellData spell;

  static constexpr std::string_view record_name = "CreateSpellData";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &CreateSpellData::bookId), field("spell", &CreateSpellData::spell)};
  }
};

struct UpdateSpellData {
  std::string spellId;
  SpellData spell;

  static constexpr std::string_view record_name = "UpdateSpellData";
  static constexpr auto fields() {
    return std::tuple{field("spellId", &UpdateSpellData::spellId), field("spell", &UpdateSpellData::spell)};
  }
};

struct DeleteSpellData {
  std::string spellId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSpellData";
  static constexpr auto fields() {
    return std::tuple{field("spellId", &DeleteSpellData::spellId), field("bookId", &DeleteSpellData::bookId),
                      field("deletedAt", &DeleteSpellData::deletedAt)};
  }
};

struct CreateSpellTagData {
  std::string bookId;
  std::string name;
  std::optional<std::string> color;
  std::optional<std::string> id;

  static constexpr std::string_view record_name = "CreateSpellTagData";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &CreateSpellTagData::bookId), field("name", &CreateSpellTagData::name),
                      field("color", &CreateSpellTagData::color), field("id", &CreateSpellTagData::id)};
  }
};

struct UpdateSpellTagData {
  std::string tagId;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view record_name = "UpdateSpellTagData";
  static constexpr auto fields() {
    return std::tuple{field("tagId", &UpdateSpellTagData::tagId), field("name", &UpdateSpellTagData::name),
                      field("color", &UpdateSpellTagData::color)};
  }
};

struct DeleteSpellTagData {
  std::string tagId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSpellTagData";
  static constexpr auto fields() {
    return std::tuple{field("tagId", &DeleteSpellTagData::tagId), field("bookId", &DeleteSpellTagData::bookId),
                      field("deletedAt", &DeleteSpellTagData::deletedAt)};
  }
};

// ---- answers ----

struct SpellProps {
  std::string id;
  std::string name;
  std::string description;
  std::string appearance;
  std::vector<std::string> tags;
  std::optional<std::string> powerLevel;
  std::optional<std::string> components;
  std::optional<std::string> limitations;
  std::optional<std::string> notes;
  std::optional<std::string> seriesSpellId;

  static constexpr std::string_view record_name = "SpellProps";
  static constexpr auto fields() {
    using P = SpellProps;
    return std::tuple{field("id", &P::id),
                      field("name", &P::name),
                      field("description", &P::description),
                      field("appearance", &P::appearance),
                      field("tags", &P::tags),
                      field("powerLevel", &P::powerLevel),
                      field("components", &P::components),
                      field("limitations", &P::limitations),
                      field("notes", &P::notes),
                      field("seriesSpellId", &P::seriesSpellId)};
  }
};

struct SpellTagProps {
  std::string id;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view record_name = "SpellTagProps";
  static constexpr auto fields() {
    return std::tuple{field("id", &SpellTagProps::id), field("name", &SpellTagProps::name),
                      field("color", &SpellTagProps::color)};
  }
};

// A spell in the book's list: the description as its list preview, the
// tag ids resolved to the book's tags.
struct SpellListItem {
  std::string id;
  std::string name;
  std::string description;
  std::vector<SpellTagProps> tags;
  std::optional<std::string> seriesSpellId;

  static constexpr std::string_view record_name = "SpellListItem";
  static constexpr auto fields() {
    return std::tuple{field("id", &SpellListItem::id), field("name", &SpellListItem::name),
                      field("description", &SpellListItem::description), field("tags", &SpellListItem::tags),
                      field("seriesSpellId", &SpellListItem::seriesSpellId)};
  }
};

struct SpellListResponse {
  bool enabled = false;
  std::vector<SpellListItem> spells;
  std::vector<SpellTagProps> tags;

  static constexpr std::string_view record_name = "SpellListResponse";
  static constexpr auto fields() {
    return std::tuple{field("enabled", &SpellListResponse::enabled), field("spells", &SpellListResponse::spells),
                      field("tags", &SpellListResponse::tags)};
  }
};

// ---- store rows (texts as stored: every user text is cipher) ----

// The optional texts of a spell, in the same columns in `book_spells` and
// `series_spells`.
struct SpellTexts {
  std::optional<std::string> description, appearance, tags, power_level, components, limitations, notes;

  static constexpr auto text_columns() {
    using T = SpellTexts;
    using db::column;
    return std::tuple{column("description", &T::description), column("appearance", &T::appearance),
                      column("tags", &T::tags),               column("power_level", &T::power_level),
                      column("components", &T::components),   column("limitations", &T::limitations),
                      column("notes", &T::notes)};
  }
};

}  // namespace domains::spell

namespace domains::spell::repo {

using db::column;

// A spell as the list and the detail read it.
struct SpellResult : SpellTexts {
  std::string spell_id;
  std::string book_id;
  std::string name;
  std::optional<std::string> series_spell_id;

  static constexpr std::string_view stored_in = "book_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(
        std::tuple{column("spell_id", &SpellResult::spell_id), column("book_id", &SpellResult::book_id),
                   column("name", &SpellResult::name)},
        text_columns(), std::tuple{column("series_spell_id", &SpellResult::series_spell_id)});
  }
};

// A whole book_spells row without its series link, as exchanged with the
// server.
struct BookSpellsTable : SpellTexts {
  std::string spell_id;
  std::string book_id;
  std::string user_id;
  std::string name;
  std::string name_hash;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookSpellsTable";
  static constexpr std::string_view stored_in = "book_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = BookSpellsTable;
    return std::tuple_cat(std::tuple{column("spell_id", &T::spell_id), column("book_id", &T::book_id),
                                     column("user_id", &T::user_id), column("name", &T::name),
                                     column("name_hash", &T::name_hash)},
                          text_columns(), std::tuple{column("last_update", &T::last_update)});
  }
  static constexpr auto fields() { return columns(); }
};

// A new book_spells row: the whole row, its series link NULL when none.
struct NewBookSpellRow : BookSpellsTable {
  std::optional<std::string> series_spell_id;

  static constexpr bool partial = false;
  static constexpr auto columns() {
    return std::tuple_cat(BookSpellsTable::columns(),
                          std::tuple{column("series_spell_id", &NewBookSpellRow::series_spell_id)});
  }
};

// What an edit rewrites: the name, its hash, the texts and the time; the
// linked form also sets the series link.
struct SpellUpdate : SpellTexts {
  std::string name;
  std::string name_hash;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(std::tuple{column("name", &SpellUpdate::name), column("name_hash", &SpellUpdate::name_hash)},
                          text_columns(), std::tuple{column("last_update", &SpellUpdate::last_update)});
  }
};

struct LinkedSpellUpdate : SpellUpdate {
  std::string series_spell_id;

  static constexpr auto columns() {
    return std::tuple_cat(
        std::tuple{column("name", &LinkedSpellUpdate::name), column("name_hash", &LinkedSpellUpdate::name_hash)},
        text_columns(),
        std::tuple{column("series_spell_id", &LinkedSpellUpdate::series_spell_id),
                   column("last_update", &LinkedSpellUpdate::last_update)});
  }
};

struct SpellTagsUpdate {
  std::string tags;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("tags", &SpellTagsUpdate::tags), column("last_update", &SpellTagsUpdate::last_update)};
  }
};

// A spell as the synchronisation summary lists it (the name as stored).
struct SyncedSpellResult {
  std::string spell_id;
  std::string book_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("spell_id", &SyncedSpellResult::spell_id), column("book_id", &SyncedSpellResult::book_id),
                      column("name", &SyncedSpellResult::name),
                      column("last_update", &SyncedSpellResult::last_update)};
  }
};

}  // namespace domains::spell::repo
