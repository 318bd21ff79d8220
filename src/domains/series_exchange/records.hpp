// The whole-series record set: the series row, its book links and every row
// of the series tables that belongs to it, one list per table, each element
// one row with its texts in plain text. The keys are the camelCase forms of
// the column names. Where the record has the stored row's members it is the
// stored row with its exchange keys; the character (a number for the age) and
// the spell (three texts that are never null) have records of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "domains/series/records.hpp"
#include "domains/series_character/records.hpp"
#include "domains/series_location/records.hpp"
#include "domains/series_spell/records.hpp"
#include "domains/series_world/records.hpp"
#include "helpers/json_record.hpp"

namespace domains::series_exchange {

using helpers::json_record::field;

// The series row record is the stored row plus a name and the key-to-member table. Its hashedName
// is neither opened by the gather nor sealed by the store.
struct SeriesTable : series::SeriesTableResult {
  static constexpr std::string_view record_name = "SeriesTable";
  static constexpr auto fields() {
    using T = SeriesTable;
    // Seven keys, one for each stored member; gather_opened opens only name, description and
    // coverImage.
    return std::tuple{field("seriesId", &T::series_id),     field("userId", &T::user_id),
                      field("name", &T::name),              field("hashedName", &T::hashed_name),
                      field("description", &T::description), field("coverImage", &T::cover_image),
                      field("lastUpdate", &T::last_update)};
  }
};

// The book links carry no user key: ownership is decided through the series in gather_books and
// store_book.
struct SeriesBooksTable : series::SeriesBooksTableResult {
  static constexpr std::string_view record_name = "SeriesBooksTable";
  static constexpr auto fields() {
    using T = SeriesBooksTable;
    // The bookOrder key is kept as stored; gather_books reads the user's links in book order.
    return std::tuple{field("seriesId", &T::series_id), field("bookId", &T::book_id),
                      field("bookOrder", &T::book_order), field("lastUpdate", &T::last_update)};
  }
};

// The character has a record of its own because the age travels as a number while the column holds
// sealed text. The member order is the order gather_characters initialises them in.
struct SeriesCharactersTable {
  std::string characterId;
  std::string seriesId;
  std::string userId;
  // firstName and category are plain strings: the gather decrypts them and the store encrypts them
  // without a null check.
  std::string firstName;
  std::optional<std::string> lastName;
  std::optional<std::string> nickname;
  // Null when nothing is stored or when the opened text is not a whole number within 64 bits.
  std::optional<std::int64_t> age;
  std::optional<std::string> gender;
  std::optional<std::string> species;
  std::optional<std::string> nationality;
  std::optional<std::string> status;
  std::optional<std::string> title;
  std::string category;
  std::optional<std::string> image;
  std::optional<std::string> role;
  std::optional<std::string> biography;
  std::optional<std::string> history;
  std::optional<std::string> speechPattern;
  std::optional<std::string> catchphrase;
  std::optional<std::string> residence;
  std::optional<std::string> notes;
  std::optional<std::string> color;
  // Zero when a record arrives without a lastUpdate value.
  std::int64_t lastUpdate = 0;

  // Lists all twenty-three members in declaration order; the member names are already the exchange
  // keys.
  VELKORA_RECORD(SeriesCharactersTable, characterId, seriesId, userId, firstName, lastName, nickname, age, gender,
                 species, nationality, status, title, category, image, role, biography, history, speechPattern,
                 catchphrase, residence, notes, color, lastUpdate);
};

// An attribute has no series key: it is stored only when its characterId names a character of the
// series.
struct SeriesCharacterAttributesTable : series_character::repo::SeriesCharacterAttributesTableResult {
  static constexpr std::string_view record_name = "SeriesCharacterAttributesTable";
  static constexpr auto fields() {
    using T = SeriesCharacterAttributesTable;
    // attributeName and attributeValue are the two texts opened on gather and sealed on store.
    return std::tuple{field("attrId", &T::attr_id),
                      field("characterId", &T::character_id),
                      field("userId", &T::user_id),
                      field("attributeName", &T::attribute_name),
                      field("attributeValue", &T::attribute_value),
                      field("lastUpdate", &T::last_update)};
  }
};

// Worlds use the generic gather and store_sealed, which refuse another seriesId and set the owner
// to the user.
struct SeriesWorldsTable : series_world::repo::SeriesWorldsTableResult {
  static constexpr std::string_view record_name = "SeriesWorldsTable";
  static constexpr auto fields() {
    using T = SeriesWorldsTable;
    // The six texts from name to languages are opened and sealed; worldId, hashedName and
    // lastUpdate travel as stored.
    return std::tuple{field("worldId", &T::world_id),   field("seriesId", &T::series_id),
                      field("userId", &T::user_id),     field("name", &T::name),
                      field("hashedName", &T::hashed_name), field("history", &T::history),
                      field("politics", &T::politics),  field("economy", &T::economy),
                      field("religion", &T::religion),  field("languages", &T::languages),
                      field("lastUpdate", &T::last_update)};
  }
};

// A world element is kept only under a world of the series. Only name and description are sealed;
// elementType and originalName pass unchanged.
struct SeriesWorldElementsTable : series_world::repo::SeriesWorldElementsTableResult {
  static constexpr std::string_view record_name = "SeriesWorldElementsTable";
  static constexpr auto fields() {
    using T = SeriesWorldElementsTable;
    return std::tuple{field("elementId", &T::element_id),     field("worldId", &T::world_id),
                      field("userId", &T::user_id),           field("elementType", &T::element_type),
                      field("name", &T::name),                field("originalName", &T::original_name),
                      field("description", &T::description), field("lastUpdate", &T::last_update)};
  }
};

// Only locName is sealed on store and opened on gather; locOriginalName is kept as received.
struct SeriesLocationsTable : series_location::SeriesLocationsTableResult {
  static constexpr std::string_view record_name = "SeriesLocationsTable";
  static constexpr auto fields() {
    using T = SeriesLocationsTable;
    return std::tuple{field("locId", &T::loc_id),     field("seriesId", &T::series_id),
                      field("userId", &T::user_id),   field("locName", &T::loc_name),
                      field("locOriginalName", &T::loc_original_name), field("lastUpdate", &T::last_update)};
  }
};

// A location element belongs to the series through its locationId, checked before it is stored.
struct SeriesLocationElementsTable : series_location::SeriesLocationElementsTableResult {
  static constexpr std::string_view record_name = "SeriesLocationElementsTable";
  static constexpr auto fields() {
    using T = SeriesLocationElementsTable;
    return std::tuple{field("elementId", &T::element_id),
                      field("locationId", &T::location_id),
                      field("userId", &T::user_id),
                      field("elementName", &T::element_name),
                      field("originalName", &T::original_name),
                      field("elementDescription", &T::element_description),
                      field("lastUpdate", &T::last_update)};
  }
};

// A sub-element hangs from a location element; its elementId is the parent checked against the
// series.
struct SeriesLocationSubElementsTable : series_location::SeriesLocationSubElementsTableResult {
  static constexpr std::string_view record_name = "SeriesLocationSubElementsTable";
  static constexpr auto fields() {
    using T = SeriesLocationSubElementsTable;
    return std::tuple{field("subElementId", &T::sub_element_id),
                      field("elementId", &T::element_id),
                      field("userId", &T::user_id),
                      field("subElemName", &T::sub_elem_name),
                      field("originalName", &T::original_name),
                      field("subElemDescription", &T::sub_elem_description),
                      field("lastUpdate", &T::last_update)};
  }
};

// The spell has a record of its own. Description, appearance and tags are plain strings, so they
// are never null. The four last texts are optional: a stored empty value travels as null.
struct SeriesSpellsTable {
  std::string spellId;
  std::string seriesId;
  std::string userId;
  std::string name;
  // Copied as stored in both directions; it is never sealed or opened.
  std::string nameHash;
  std::string description;  // "" when none is stored
  std::string appearance;
  std::string tags;
  std::optional<std::string> powerLevel;  // null when none or empty
  std::optional<std::string> components;
  std::optional<std::string> limitations;
  std::optional<std::string> notes;
  // Zero when a record arrives without a lastUpdate value.
  std::int64_t lastUpdate = 0;

  // Lists all thirteen members in declaration order, the same order gather_spells fills them in.
  VELKORA_RECORD(SeriesSpellsTable, spellId, seriesId, userId, name, nameHash, description, appearance, tags,
                 powerLevel, components, limitations, notes, lastUpdate);
};

// Spell tags are stored through store_sealed, which seals only the name; hashedName and color are
// copied as they are.
struct SeriesSpellTagsTable : series_spell::repo::SeriesSpellTagsTableResult {
  static constexpr std::string_view record_name = "SeriesSpellTagsTable";
  static constexpr auto fields() {
    using T = SeriesSpellTagsTable;
    return std::tuple{field("tagId", &T::tag_id),           field("seriesId", &T::series_id),
                      field("userId", &T::user_id),         field("name", &T::name),
                      field("hashedName", &T::hashed_name), field("color", &T::color),
                      field("lastUpdate", &T::last_update)};
  }
};

// One list per series table, each an empty vector when the series has no such rows. The storer
// walks them in series_set_lists() order, parents before their children, whatever the member order
// here.
struct CompleteSeries {
  std::vector<SeriesTable> series;
  std::vector<SeriesBooksTable> seriesBooks;
  std::vector<SeriesCharactersTable> seriesCharacters;
  std::vector<SeriesCharacterAttributesTable> seriesCharacterAttributes;
  std::vector<SeriesWorldsTable> seriesWorlds;
  std::vector<SeriesWorldElementsTable> seriesWorldElements;
  std::vector<SeriesLocationsTable> seriesLocations;
  std::vector<SeriesLocationElementsTable> seriesLocationElements;
  std::vector<SeriesLocationSubElementsTable> seriesLocationSubElements;
  std::vector<SeriesSpellsTable> seriesSpells;
  std::vector<SeriesSpellTagsTable> seriesSpellTags;

  // Lists the eleven lists; a list missing from this line would not be part of the exchanged set.
  VELKORA_RECORD(CompleteSeries, series, seriesBooks, seriesCharacters, seriesCharacterAttributes, seriesWorlds,
                 seriesWorldElements, seriesLocations, seriesLocationElements, seriesLocationSubElements, seriesSpells,
                 seriesSpellTags);
};

}  // namespace domains::series_exchange
