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
#include "domains/spell/records.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::series_spell {

using helpers::json_record::field;

// The values of a series spell as a caller sends them: only the name is
// required.
struct SeriesSpellValues {
  std::string name;
  std::optional<std::string> description;
  std::optional<std::string> appearance;
  std::optional<std::vector<std::string>> tags;
  std::optional<std::string> powerLevel;
  std::optional<std::string> components;
  std::optional<std::string> limitations;
  std::optional<std::string> notes;

  static constexpr auto value_fields() {
    using V = SeriesSpellValues;
    return std::tuple{field("name", &V::name),
                      field("description", &V::description),
                      field("appearance", &V::appearance),
                      field("tags", &V::tags),
                      field("powerLevel", &V::powerLevel),
                      field("components", &V::components),
                      field("limitations", &V::limitations),
                      field("notes", &V::notes)};
  }
};

// ---- argument records ----

struct AddSeriesSpellData : SeriesSpellValues {
  std::string seriesId;

  static constexpr std::string_view record_name = "AddSeriesSpellData";
  static constexpr auto fields() {
    return std::tuple_cat(std::tuple{field("seriesId", &AddSeriesSpellData::seriesId)}, value_fields());
  }
};

struct UpdateSeriesSpellData : SeriesSpellValues {
  std::string spellId;

  static constexpr std::string_view record_name = "UpdateSeriesSpellData";
  static constexpr auto fields() {
    return std::tuple_cat(std::tuple{field("spellId", &UpdateSeriesSpellData::spellId)}, value_fields());
  }
};

struct DeleteSeriesSpellData {
  std::string spellId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSeriesSpellData";
  static constexpr auto fields() {
    return std::tuple{field("spellId", &DeleteSeriesSpellData::spellId),
                      field("deletedAt", &DeleteSeriesSpellData::deletedAt)};
  }
};

struct GetSeriesSpellListData {
  std::string seriesId;

  static constexpr std::string_view record_name = "GetSeriesSpellListData";
  static constexpr auto fields() { return std::tuple{field("seriesId", &GetSeriesSpellListData::seriesId)}; }
};

struct GetSeriesSpellDetailData {
  std::string spellId;

  static constexpr std::string_view record_name = "GetSeriesSpellDetailData";
  static constexpr auto fields() { return std::tuple{field("spellId", &GetSeriesSpellDetailData::spellId)}; }
};

struct AddSeriesSpellTagData {
  std::string seriesId;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view record_name = "AddSeriesSpellTagData";
  static constexpr auto fields() {
    return std::tuple{field("seriesId", &AddSeriesSpellTagData::seriesId), field("name", &AddSeriesSpellTagData::name),
                      field("color", &AddSeriesSpellTagData::color)};
  }
};

struct UpdateSeriesSpellTagData {
  std::string tagId;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view record_name = "UpdateSeriesSpellTagData";
  static constexpr auto fields() {
    return std::tuple{field("tagId", &UpdateSeriesSpellTagData::tagId),
                      field("name", &UpdateSeriesSpellTagData::name),
                      field("color", &UpdateSeriesSpellTagData::color)};
  }
};

struct DeleteSeriesSpellTagData {
  std::string tagId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSeriesSpellTagData";
  static constexpr auto fields() {
    return std::tuple{field("tagId", &DeleteSeriesSpellTagData::tagId),
                      field("deletedAt", &DeleteSeriesSpellTagData::deletedAt)};
  }
};

// ---- answers ----

struct SeriesSpellListProps {
  std::string id;
  std::string name;
  std::string description;  // whole: the series list cuts nothing
  std::vector<std::string> tags;

  static constexpr std::string_view record_name = "SeriesSpellListProps";
  static constexpr auto fields() {
    return std::tuple{field("id", &SeriesSpellListProps::id), field("name", &SeriesSpellListProps::name),
                      field("description", &SeriesSpellListProps::description),
                      field("tags", &SeriesSpellListProps::tags)};
  }
};

struct SeriesSpellTagProps {
  std::string id;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view record_name = "SeriesSpellTagProps";
  static constexpr auto fields() {
    return std::tuple{field("id", &SeriesSpellTagProps::id), field("name", &SeriesSpellTagProps::name),
                      field("color", &SeriesSpellTagProps::color)};
  }
};

struct SeriesSpellListResponse {
  std::vector<SeriesSpellListProps> spells;
  std::vector<SeriesSpellTagProps> tags;

  static constexpr std::string_view record_name = "SeriesSpellListResponse";
  static constexpr auto fields() {
    return std::tuple{field("spells", &SeriesSpellListResponse::spells),
                      field("tags", &SeriesSpellListResponse::tags)};
  }
};

struct SeriesSpellDetailProps {
  std::string id;
  std::string name;
  std::string description;
  std::string appearance;
  std::vector<std::string> tags;
  std::optional<std::string> powerLevel;
  std::optional<std::string> components;
  std::optional<std::string> limitations;
  std::optional<std::string> notes;

  static constexpr std::string_view record_name = "SeriesSpellDetailProps";
  static constexpr auto fields() {
    using P = SeriesSpellDetailProps;
    return std::tuple{field("id", &P::id),
                      field("name", &P::name),
                      field("description", &P::description),
                      field("appearance", &P::appearance),
                      field("tags", &P::tags),
                      field("powerLevel", &P::powerLevel),
                      field("components", &P::components),
                      field("limitations", &P::limitations),
                      field("notes", &P::notes)};
  }
};

}  // namespace domains::series_spell

namespace domains::series_spell::repo {

using db::column;
using spell::SpellTexts;

// A series spell as the list and the detail read it. A NULL text reads as
// the empty text (the services never write one; a download may).
struct SeriesSpellResult : SpellTexts {
  std::string spell_id;
  std::string series_id;
  std::string name;

  static constexpr std::string_view stored_in = "series_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(std::tuple{column("spell_id", &SeriesSpellResult::spell_id),
                                     column("series_id", &SeriesSpellResult::series_id),
                                     column("name", &SeriesSpellResult::name)},
                          text_columns());
  }
};

struct SeriesSpellTagResult {
  std::string tag_id;
  std::string name;
  std::optional<std::string> color;

  static constexpr std::string_view stored_in = "series_spell_tags";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("tag_id", &SeriesSpellTagResult::tag_id), column("name", &SeriesSpellTagResult::name),
                      column("color", &SeriesSpellTagResult::color)};
  }
};

// A whole series_spells row, as exchanged with the server.
struct SeriesSpellsTableResult : SpellTexts {
  std::string spell_id;
  std::string series_id;
  std::string user_id;
  std::string name;
  std::string name_hash;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spells";
  static constexpr auto columns() {
    using T = SeriesSpellsTableResult;
    return std::tuple_cat(std::tuple{column("spell_id", &T::spell_id), column("series_id", &T::series_id),
                                     column("user_id", &T::user_id), column("name", &T::name),
                                     column("name_hash", &T::name_hash)},
                          text_columns(), std::tuple{column("last_update", &T::last_update)});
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
  static constexpr auto columns() {
    using T = SeriesSpellTagsTableResult;
    return std::tuple{column("tag_id", &T::tag_id),           column("series_id", &T::series_id),
                      column("user_id", &T::user_id),         column("name", &T::name),
                      column("hashed_name", &T::hashed_name), column("color", &T::color),
                      column("last_update", &T::last_update)};
  }
};

// What a local edit rewrites: everything but the id, the series and the owner.
struct SeriesSpellUpdate : SpellTexts {
  std::string name;
  std::string name_hash;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(
        std::tuple{column("name", &SeriesSpellUpdate::name), column("name_hash", &SeriesSpellUpdate::name_hash)},
        text_columns(), std::tuple{column("last_update", &SeriesSpellUpdate::last_update)});
  }
};

// What the synchronisation rewrites: the same, the name hash left as it was.
struct SeriesSpellSyncUpdate : SpellTexts {
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(std::tuple{column("name", &SeriesSpellSyncUpdate::name)}, text_columns(),
                          std::tuple{column("last_update", &SeriesSpellSyncUpdate::last_update)});
  }
};

struct SeriesSpellTagUpdate {
  std::string name;
  std::string hashed_name;
  std::optional<std::string> color;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spell_tags";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("name", &SeriesSpellTagUpdate::name),
                      column("hashed_name", &SeriesSpellTagUpdate::hashed_name),
                      column("color", &SeriesSpellTagUpdate::color),
                      column("last_update", &SeriesSpellTagUpdate::last_update)};
  }
};

struct SeriesSpellTagSyncUpdate {
  std::string name;
  std::optional<std::string> color;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spell_tags";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("name", &SeriesSpellTagSyncUpdate::name),
                      column("color", &SeriesSpellTagSyncUpdate::color),
                      column("last_update", &SeriesSpellTagSyncUpdate::last_update)};
  }
};

// The summaries the synchronisation compares (names as stored).
struct SyncedSeriesSpellResult {
  std::string spell_id;
  std::string series_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spells";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("spell_id", &SyncedSeriesSpellResult::spell_id),
                      column("series_id", &SyncedSeriesSpellResult::series_id),
                      column("name", &SyncedSeriesSpellResult::name),
                      column("last_update", &SyncedSeriesSpellResult::last_update)};
  }
};

struct SyncedSeriesSpellTagResult {
  std::string tag_id;
  std::string series_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_spell_tags";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("tag_id", &SyncedSeriesSpellTagResult::tag_id),
                      column("series_id", &SyncedSeriesSpellTagResult::series_id),
                      column("name", &SyncedSeriesSpellTagResult::name),
                      column("last_update", &SyncedSeriesSpellTagResult::last_update)};
  }
};

}  // namespace domains::series_spell::repo
