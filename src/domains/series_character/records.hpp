// The records of series characters: the command arguments and the rows the
// store reads. The sheet and the answers are the character records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "domains/character/records.hpp"
#include "helpers/deletion_time.hpp"

namespace domains::series_character {

using character::CharacterColumns;
using character::SeriesCharacterPropsPost;
using helpers::json_record::field;

struct GetSeriesCharacterListData {
  std::string seriesId;

  static constexpr std::string_view record_name = "GetSeriesCharacterListData";
  static constexpr auto fields() { return std::tuple{field("seriesId", &GetSeriesCharacterListData::seriesId)}; }
};

struct GetSeriesCharacterAttributesData {
  std::string characterId;

  static constexpr std::string_view record_name = "GetSeriesCharacterAttributesData";
  static constexpr auto fields() {
    return std::tuple{field("characterId", &GetSeriesCharacterAttributesData::characterId)};
  }
};

struct AddSeriesCharacterData {
  std::string seriesId;
  SeriesCharacterPropsPost character;

  static constexpr std::string_view record_name = "AddSeriesCharacterData";
  static constexpr auto fields() {
    return std::tuple{field("seriesId", &AddSeriesCharacterData::seriesId),
                      field("character", &AddSeriesCharacterData::character)};
  }
};

struct UpdateSeriesCharacterData {
  SeriesCharacterPropsPost character;

  static constexpr std::string_view record_name = "UpdateSeriesCharacterData";
  static constexpr auto fields() { return std::tuple{field("character", &UpdateSeriesCharacterData::character)}; }
};

struct DeleteSeriesCharacterData {
  std::string characterId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSeriesCharacterData";
  static constexpr auto fields() {
    return std::tuple{field("characterId", &DeleteSeriesCharacterData::characterId),
                      field("deletedAt", &DeleteSeriesCharacterData::deletedAt)};
  }
};

struct AddSeriesCharacterAttributeData {
  std::string characterId;
  std::string type;
  std::string name;

  static constexpr std::string_view record_name = "AddSeriesCharacterAttributeData";
  static constexpr auto fields() {
    return std::tuple{field("characterId", &AddSeriesCharacterAttributeData::characterId),
                      field("type", &AddSeriesCharacterAttributeData::type),
                      field("name", &AddSeriesCharacterAttributeData::name)};
  }
};

struct DeleteSeriesCharacterAttributeData {
  std::string attributeId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteSeriesCharacterAttributeData";
  static constexpr auto fields() {
    return std::tuple{field("attributeId", &DeleteSeriesCharacterAttributeData::attributeId),
                      field("deletedAt", &DeleteSeriesCharacterAttributeData::deletedAt)};
  }
};

}  // namespace domains::series_character

namespace domains::series_character::repo {

using db::column;
using character::series_attributes_table;
using SeriesCharacterAttributeResult = character::AttributeListRow<series_attributes_table>;
using SeriesCharacterAttributesTableResult = character::AttributeTableRow<series_attributes_table>;
using SeriesAttributeUpdate = character::AttributeUpdateRow<series_attributes_table>;
using SyncedSeriesCharacterAttributeResult = character::SyncedAttributeRow<series_attributes_table>;

struct SeriesCharacterResult : CharacterColumns {
  std::string character_id;

  static constexpr std::string_view stored_in = "series_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(std::tuple{column("character_id", &SeriesCharacterResult::character_id)}, sheet_columns());
  }
};

// A whole series_characters row.
struct SeriesCharactersTableResult : CharacterColumns {
  std::string character_id;
  std::string series_id;
  std::string user_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_characters";
  static constexpr auto columns() {
    using T = SeriesCharactersTableResult;
    return std::tuple_cat(
        std::tuple{column("character_id", &T::character_id), column("series_id", &T::series_id),
                   column("user_id", &T::user_id)},
        sheet_columns(), std::tuple{column("last_update", &T::last_update)});
  }
};

// What an edit of a series character rewrites.
struct SeriesCharacterSheetUpdate : CharacterColumns {
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(sheet_columns(),
                          std::tuple{column("last_update", &SeriesCharacterSheetUpdate::last_update)});
  }
};

struct SyncedSeriesCharacterResult {
  std::string character_id;
  std::string series_id;
  std::string first_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = SyncedSeriesCharacterResult;
    return std::tuple{column("character_id", &T::character_id), column("series_id", &T::series_id),
                      column("first_name", &T::first_name), column("last_update", &T::last_update)};
  }
};

}  // namespace domains::series_character::repo
