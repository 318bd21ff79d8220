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

struct SeriesCharacterAttributeResult {
  std::string attr_id;
  std::string attribute_name;
  std::string attribute_value;
};

struct SeriesCharacterResult {
  std::string character_id;
  CharacterColumns columns;
};

// A whole series_characters row.
struct SeriesCharactersTableResult {
  std::string character_id;
  std::string series_id;
  std::string user_id;
  CharacterColumns columns;
  std::int64_t last_update = 0;
};

// A whole series_characters_attributes row.
struct SeriesCharacterAttributesTableResult {
  std::string attr_id;
  std::string character_id;
  std::string user_id;
  std::string attribute_name;
  std::string attribute_value;
  std::int64_t last_update = 0;
};

struct SyncedSeriesCharacterResult {
  std::string character_id;
  std::string series_id;
  std::string first_name;
  std::int64_t last_update = 0;
};

struct SyncedSeriesCharacterAttributeResult {
  std::string attr_id;
  std::string character_id;
  std::string attribute_name;
  std::int64_t last_update = 0;
};

}  // namespace domains::series_character::repo
