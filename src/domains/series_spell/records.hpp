// The records of series spells: the argument records of the eight series
// spell commands, their answers, and the rows of `series_spells` and
// `series_spell_tags` as stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "db/declared_table.hpp"
#include "domains/id_arguments.hpp"
#include "domains/spell/records.hpp"
#include "domains/tag_records.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::series_spell {

// The values of a series spell as a caller sends them: only the name is
// required.
struct SeriesSpellValues {
  // Required by the record, but nothing here checks that it is non-empty.
  std::string name;
  std::optional<std::string> description;
  std::optional<std::string> appearance;
  // An absent tag list and an empty one are different values.
  std::optional<std::vector<std::string>> tags;
  std::optional<std::string> powerLevel;
  std::optional<std::string> components;
  std::optional<std::string> limitations;
  std::optional<std::string> notes;

  // Shared by the add and update records, which append it after their own id field so the id comes
  // first in their fields().
  static constexpr auto value_fields() {
    return VELKORA_FIELD_TUPLE(SeriesSpellValues, name, description, appearance, tags, powerLevel, components,
                               limitations, notes);
  }
};

// ---- argument records ----

struct AddSeriesSpellData : SeriesSpellValues {
  // Listed before the shared values in fields().
  std::string seriesId;

  static constexpr std::string_view record_name = "AddSeriesSpellData";
  static constexpr auto fields() {
    return std::tuple_cat(VELKORA_FIELD_TUPLE(AddSeriesSpellData, seriesId), value_fields());
  }
};

struct UpdateSeriesSpellData : SeriesSpellValues {
  // Names the spell to rewrite; the values beside it come from SeriesSpellValues.
  std::string spellId;

  static constexpr std::string_view record_name = "UpdateSeriesSpellData";
  static constexpr auto fields() {
    return std::tuple_cat(VELKORA_FIELD_TUPLE(UpdateSeriesSpellData, spellId), value_fields());
  }
};

struct DeleteSeriesSpellData {
  std::string spellId;
  // The command reads only its seconds.
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteSeriesSpellData, spellId, deletedAt);
};

// A namespace-scope constant so it can serve as the template argument that names the record.
inline constexpr std::string_view get_series_spell_list_name = "GetSeriesSpellListData";
using GetSeriesSpellListData = SeriesIdArgument<get_series_spell_list_name>;

inline constexpr std::string_view get_series_spell_detail_name = "GetSeriesSpellDetailData";
using GetSeriesSpellDetailData = SpellIdArgument<get_series_spell_detail_name>;

struct AddSeriesSpellTagData {
  std::string seriesId;
  std::string name;
  // May be absent; it is passed through to the service as is.
  std::optional<std::string> color;

  VELKORA_RECORD(AddSeriesSpellTagData, seriesId, name, color);
};

inline constexpr std::string_view update_series_spell_tag_name = "UpdateSeriesSpellTagData";
using UpdateSeriesSpellTagData = TagUpdate<update_series_spell_tag_name>;

struct DeleteSeriesSpellTagData {
  std::string tagId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteSeriesSpellTagData, tagId, deletedAt);
};

// ---- answers ----

struct SeriesSpellListProps {
  std::string id;
  std::string name;
  std::string description;  // whole: the series list cuts nothing
  std::vector<std::string> tags;

  VELKORA_RECORD(SeriesSpellListProps, id, name, description, tags);
};

inline constexpr std::string_view series_spell_tag_props_name = "SeriesSpellTagProps";
using SeriesSpellTagProps = TagProps<series_spell_tag_props_name>;

struct SeriesSpellListResponse {
  std::vector<SeriesSpellListProps> spells;
  // The series' tags travel beside its spells in one answer.
  std::vector<SeriesSpellTagProps> tags;

  VELKORA_RECORD(SeriesSpellListResponse, spells, tags);
};

struct SeriesSpellDetailProps {
  std::string id;
  std::string name;
  // Plain strings here, unlike the last four fields, which stay optional in the answer.
  std::string description;
  std::string appearance;
  std::vector<std::string> tags;
  std::optional<std::string> powerLevel;
  std::optional<std::string> components;
  std::optional<std::string> limitations;
  std::optional<std::string> notes;

  VELKORA_RECORD(SeriesSpellDetailProps, id, name, description, appearance, tags, powerLevel, components, limitations,
                 notes);
};

}  // namespace domains::series_spell

namespace domains::series_spell::repo {

using spell::SpellTexts;

// A series spell as the list and the detail read it. A NULL text reads as
// the empty text (the services never write one; a download may).
struct SeriesSpellResult : SpellTexts {
  std::string spell_id;
  std::string series_id;
  std::string name;

  static constexpr std::string_view stored_in = "series_spells";
  // Unlike the whole-row records below, which carry no partial flag, this one lists only some of
  // the table's columns.
  static constexpr bool partial = true;
  static constexpr auto columns() {
    // Column order is the three own columns, then the shared texts of SpellTexts.
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(SeriesSpellResult, spell_id, series_id, name), text_columns());
  }
};

struct SeriesSpellTagResult {
  std::string tag_id;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view stored_in = "series_spell_tags";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SeriesSpellTagResult, tag_id, name, color);
};

// A whole series_spells row, as exchanged with the server.
struct SeriesSpellsTableResult : SpellTexts {
  std::string spell_id;
  std::string series_id;
  std::string user_id;
  std::string name;
  // Called name_hash in this table but hashed_name in series_spell_tags; each record keeps its
  // table's spelling.
  std::string name_hash;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spells";
  static constexpr auto columns() {
    // Column order: ids, owner, name and hash, the SpellTexts columns, and last_update last.
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(SeriesSpellsTableResult, spell_id, series_id, user_id, name, name_hash),
                          text_columns(), VELKORA_COLUMN_TUPLE(SeriesSpellsTableResult, last_update));
  }
};

// A whole series_spell_tags row.
struct SeriesSpellTagsTableResult {
  std::string tag_id;
  std::string series_id;
  std::string user_id;
  std::string name;
  std::string hashed_name;
  std::optional<std::string> color;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spell_tags";
  VELKORA_COLUMNS(SeriesSpellTagsTableResult, tag_id, series_id, user_id, name, hashed_name, color, last_update);
};

// What a local edit rewrites: everything but the id, the series and the owner.
struct SeriesSpellUpdate : SpellTexts {
  // spell_id, series_id and user_id are absent, so a local edit cannot move a spell to another
  // series or owner.
  std::string name;
  std::string name_hash;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(
        VELKORA_COLUMN_TUPLE(SeriesSpellUpdate, name, name_hash),
        text_columns(), VELKORA_COLUMN_TUPLE(SeriesSpellUpdate, last_update));
  }
};

// What the synchronisation rewrites: the same, the name hash left as it was.
struct SeriesSpellSyncUpdate : SpellTexts {
  // With no name_hash column, a synced rename leaves the hash of the former name in place.
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(SeriesSpellSyncUpdate, name), text_columns(),
                          VELKORA_COLUMN_TUPLE(SeriesSpellSyncUpdate, last_update));
  }
};

struct SeriesSpellTagUpdate {
  std::string name;
  std::string hashed_name;
  // Carries the new hash with the name, unlike the sync update below.
  std::optional<std::string> color;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spell_tags";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SeriesSpellTagUpdate, name, hashed_name, color, last_update);
};

struct SeriesSpellTagSyncUpdate {
  std::string name;
  std::optional<std::string> color;
  // As with spells, hashed_name is left out, so a synced rename keeps the former hash.
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spell_tags";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SeriesSpellTagSyncUpdate, name, color, last_update);
};

// The summaries the synchronisation compares (names as stored).
struct SyncedSeriesSpellResult {
  std::string spell_id;
  std::string series_id;
  std::string name;
  // Compared against the other side's time when the two copies are matched.
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spells";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSeriesSpellResult, spell_id, series_id, name, last_update);
};

struct SyncedSeriesSpellTagResult {
  std::string tag_id;
  std::string series_id;
  std::string name;
  // The tag's counterpart of the spell summary, also keyed by its series.
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spell_tags";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSeriesSpellTagResult, tag_id, series_id, name, last_update);
};

}  // namespace domains::series_spell::repo
