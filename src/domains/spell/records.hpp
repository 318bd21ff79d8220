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
#include "domains/id_arguments.hpp"
#include "domains/tag_records.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::spell {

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

  VELKORA_RECORD(SpellData, name, description, appearance, tags, powerLevel, components, limitations, notes,
                 seriesSpellId);
};

// ---- argument records ----

inline constexpr std::string_view get_spell_list_name = "GetSpellListData";
using GetSpellListData = BookIdArgument<get_spell_list_name>;

inline constexpr std::string_view get_spell_tags_name = "GetSpellTagsData";
using GetSpellTagsData = BookIdArgument<get_spell_tags_name>;

inline constexpr std::string_view get_spell_detail_name = "GetSpellDetailData";
using GetSpellDetailData = SpellIdArgument<get_spell_detail_name>;

struct CreateSpellData {
  std::string bookId;
  SpellData spell;

  VELKORA_RECORD(CreateSpellData, bookId, spell);
};

struct UpdateSpellData {
  std::string spellId;
  SpellData spell;

  VELKORA_RECORD(UpdateSpellData, spellId, spell);
};

struct DeleteSpellData {
  std::string spellId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteSpellData, spellId, bookId, deletedAt);
};

struct CreateSpellTagData {
  std::string bookId;
  std::string name;
  std::optional<std::string> color;
  std::optional<std::string> id;

  VELKORA_RECORD(CreateSpellTagData, bookId, name, color, id);
};

inline constexpr std::string_view update_spell_tag_name = "UpdateSpellTagData";
using UpdateSpellTagData = TagUpdate<update_spell_tag_name>;

struct DeleteSpellTagData {
  std::string tagId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteSpellTagData, tagId, bookId, deletedAt);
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

  VELKORA_RECORD(SpellProps, id, name, description, appearance, tags, powerLevel, components, limitations, notes,
                 seriesSpellId);
};

inline constexpr std::string_view spell_tag_props_name = "SpellTagProps";
using SpellTagProps = TagProps<spell_tag_props_name>;

// A spell in the book's list: the description as its list preview, the
// tag ids resolved to the book's tags.
struct SpellListItem {
  std::string id;
  std::string name;
  std::string description;
  std::vector<SpellTagProps> tags;
  std::optional<std::string> seriesSpellId;

  VELKORA_RECORD(SpellListItem, id, name, description, tags, seriesSpellId);
};

struct SpellListResponse {
  bool enabled = false;
  std::vector<SpellListItem> spells;
  std::vector<SpellTagProps> tags;

  VELKORA_RECORD(SpellListResponse, enabled, spells, tags);
};

// ---- store rows (texts as stored: every user text is cipher) ----

// The optional texts of a spell, in the same columns in `book_spells` and
// `series_spells`.
struct SpellTexts {
  std::optional<std::string> description, appearance, tags, power_level, components, limitations, notes;

  static constexpr auto text_columns() {
    return VELKORA_COLUMN_TUPLE(SpellTexts, description, appearance, tags, power_level, components, limitations, notes);
  }
};

}  // namespace domains::spell

namespace domains::spell::repo {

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
        VELKORA_COLUMN_TUPLE(SpellResult, spell_id, book_id, name),
        text_columns(), VELKORA_COLUMN_TUPLE(SpellResult, series_spell_id));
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
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(BookSpellsTable, spell_id, book_id, user_id, name, name_hash),
                          text_columns(), VELKORA_COLUMN_TUPLE(BookSpellsTable, last_update));
  }
  static constexpr auto fields() { return columns(); }
};

// A new book_spells row: the whole row, its series link NULL when none.
struct NewBookSpellRow : BookSpellsTable {
  std::optional<std::string> series_spell_id;

  static constexpr bool partial = false;
  static constexpr auto columns() {
    return std::tuple_cat(BookSpellsTable::columns(), VELKORA_COLUMN_TUPLE(NewBookSpellRow, series_spell_id));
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
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(SpellUpdate, name, name_hash),
                          text_columns(), VELKORA_COLUMN_TUPLE(SpellUpdate, last_update));
  }
};

struct LinkedSpellUpdate : SpellUpdate {
  std::string series_spell_id;

  static constexpr auto columns() {
    return std::tuple_cat(
        VELKORA_COLUMN_TUPLE(LinkedSpellUpdate, name, name_hash),
        text_columns(),
        VELKORA_COLUMN_TUPLE(LinkedSpellUpdate, series_spell_id, last_update));
  }
};

struct SpellTagsUpdate {
  std::string tags;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_spells";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SpellTagsUpdate, tags, last_update);
};

// A spell as the synchronisation summary lists it (the name as stored).
struct SyncedSpellResult {
  std::string spell_id;
  std::string book_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_spells";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSpellResult, spell_id, book_id, name, last_update);
};

}  // namespace domains::spell::repo
