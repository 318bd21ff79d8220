// The records of series characters: the command arguments and the rows the
// store reads. The sheet and the answers are the character records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "domains/character/records.hpp"
#include "domains/id_arguments.hpp"
#include "helpers/deletion_time.hpp"

namespace domains::series_character {

using character::CharacterColumns;
using character::SeriesCharacterPropsPost;

// The name constant is handed to the shared series id argument template, so the list argument has
// its own record name while reusing the seriesId field the adapter reads.
inline constexpr std::string_view get_series_character_list_name = "GetSeriesCharacterListData";
using GetSeriesCharacterListData = SeriesIdArgument<get_series_character_list_name>;

inline constexpr std::string_view get_series_character_attributes_name = "GetSeriesCharacterAttributesData";
using GetSeriesCharacterAttributesData = CharacterIdArgument<get_series_character_attributes_name>;

// Adding a character needs the series it belongs to. The service gives the new row a fresh id, so
// any id inside the sheet is not used for the new row.
struct AddSeriesCharacterData {
  std::string seriesId;
  SeriesCharacterPropsPost character;

  VELKORA_RECORD(AddSeriesCharacterData, seriesId, character);
};

// The sheet must carry its id, or the service refuses the update. No series field is sent, and the
// sheet update writes no series column, so an update cannot move a character to another series.
struct UpdateSeriesCharacterData {
  SeriesCharacterPropsPost character;

  VELKORA_RECORD(UpdateSeriesCharacterData, character);
};

// The seconds of deletedAt become the tombstone time, while the row itself is deleted from the
// table.
struct DeleteSeriesCharacterData {
  std::string characterId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteSeriesCharacterData, characterId, deletedAt);
};

// type and name arrive as plain text. The service encrypts both and stores type as attribute_name
// and name as attribute_value.
struct AddSeriesCharacterAttributeData {
  std::string characterId;
  std::string type;
  std::string name;

  VELKORA_RECORD(AddSeriesCharacterAttributeData, characterId, type, name);
};

struct DeleteSeriesCharacterAttributeData {
  std::string attributeId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteSeriesCharacterAttributeData, attributeId, deletedAt);
};

}  // namespace domains::series_character

namespace domains::series_character::repo {

using character::series_attributes_table;
using SeriesCharacterAttributeResult = character::AttributeListRow<series_attributes_table>;
using SeriesCharacterAttributesTableResult = character::AttributeTableRow<series_attributes_table>;
using SeriesAttributeUpdate = character::AttributeUpdateRow<series_attributes_table>;
using SyncedSeriesCharacterAttributeResult = character::SyncedAttributeRow<series_attributes_table>;

// Lists read only the id and the sheet columns, leaving out series, owner and last_update, and the
// record sets partial, unlike the whole-row record below.
struct SeriesCharacterResult : CharacterColumns {
  std::string character_id;

  static constexpr std::string_view stored_in = "series_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(SeriesCharacterResult, character_id), sheet_columns());
  }
};

// A whole series_characters row.
struct SeriesCharactersTableResult : CharacterColumns {
  std::string character_id;
  std::string series_id;
  std::string user_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_characters";
  // The column order is id, series, user, the sheet columns, then last_update. Rows for the
  // synchronisation are both written and read in this layout.
  static constexpr auto columns() {
    return std::tuple_cat(
        VELKORA_COLUMN_TUPLE(SeriesCharactersTableResult, character_id, series_id, user_id),
        sheet_columns(), VELKORA_COLUMN_TUPLE(SeriesCharactersTableResult, last_update));
  }
};

// What an edit of a series character rewrites.
struct SeriesCharacterSheetUpdate : CharacterColumns {
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_characters";
  static constexpr bool partial = true;
  // Apart from the sheet, last_update is the only column written, so the owner, series and id of
  // an edited row stay as stored.
  static constexpr auto columns() {
    return std::tuple_cat(sheet_columns(), VELKORA_COLUMN_TUPLE(SeriesCharacterSheetUpdate, last_update));
  }
};

// This is the light view of a user's series characters: id, series, first name and last_update,
// fetched for all of the user's series at once.
struct SyncedSeriesCharacterResult {
  std::string character_id;
  std::string series_id;
  std::string first_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "series_characters";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedSeriesCharacterResult, character_id, series_id, first_name, last_update);
};

}  // namespace domains::series_character::repo
