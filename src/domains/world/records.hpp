// The records of worlds: the world sheet the interface sends and reads (book
// and series twins), the twelve sections and their stored codes, the
// argument records of the book commands, and the rows the book store reads
// and writes as stored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "db/declared_table.hpp"
#include "domains/id_arguments.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::world {

// The twelve section keys in their fixed order. A book element stores the
// section's position counted from 1 (0 for any other key), a series element
// the position counted from 0.
inline constexpr std::array<std::string_view, 12> section_keys{
    "laws",    "biomes",    "issues", "customs",      "kingdoms",      "climate",
    "resources", "wildlife", "arts",  "ethnicGroups", "socialClasses", "importantCharacters"};

// The book code of a section key, matched byte for byte; 0 for any other text.
constexpr std::int64_t book_section_code(std::string_view key) {
  for (std::size_t i = 0; i < section_keys.size(); ++i) {
    if (section_keys[i] == key) return static_cast<std::int64_t>(i) + 1;
  }
  return 0;
}

// The position in section_keys of a stored code, or none when it names no section.
constexpr std::optional<std::size_t> section_of_book_code(std::int64_t code) {
  if (code < 1 || code > 12) return std::nullopt;
  return static_cast<std::size_t>(code - 1);
}
constexpr std::optional<std::size_t> section_of_series_code(std::int64_t code) {
  if (code < 0 || code > 11) return std::nullopt;
  return static_cast<std::size_t>(code);
}

// The sheet shared by book and series worlds: the name, five texts and the
// twelve section lists (19 fields, in this order in the array form).
template <typename Element>
struct WorldSheet {
  using Section = std::vector<Element>;

  std::string id;
  std::string name;
  std::string history;
  std::string politics;
  std::string economy;
  std::string religion;
  std::string languages;
  Section laws, biomes, issues, customs, kingdoms, climate, resources, wildlife, arts, ethnicGroups, socialClasses,
      importantCharacters;

  static constexpr std::array<Section WorldSheet::*, 12> section_members{
      &WorldSheet::laws,      &WorldSheet::biomes,   &WorldSheet::issues, &WorldSheet::customs,
      &WorldSheet::kingdoms,  &WorldSheet::climate,  &WorldSheet::resources, &WorldSheet::wildlife,
      &WorldSheet::arts,      &WorldSheet::ethnicGroups, &WorldSheet::socialClasses,
      &WorldSheet::importantCharacters};

  static constexpr auto sheet_fields() {
    return VELKORA_FIELD_TUPLE(WorldSheet, id, name, history, politics, economy, religion, languages, laws, biomes,
                               issues, customs, kingdoms, climate, resources, wildlife, arts, ethnicGroups,
                               socialClasses, importantCharacters);
  }

  Section& section(std::size_t index) { return this->*section_members[index]; }
  const Section& section(std::size_t index) const { return this->*section_members[index]; }
};

// One element of a book world's section. `type` is always answered null and
// never read: the list holding an element gives its section.
struct WorldElement {
  std::string id;
  std::string name;
  std::string description;
  std::optional<std::int64_t> type;

  VELKORA_RECORD(WorldElement, id, name, description, type);
};

// A book world sheet with its link to a series world (20 fields).
struct WorldProps : WorldSheet<WorldElement> {
  std::optional<std::string> seriesWorldId;

  static constexpr std::string_view record_name = "WorldProps";
  static constexpr auto fields() {
    return std::tuple_cat(sheet_fields(), VELKORA_FIELD_TUPLE(WorldProps, seriesWorldId));
  }
};

struct WorldListResponse {
  std::vector<WorldProps> worlds;
  bool enabled = false;

  VELKORA_RECORD(WorldListResponse, worlds, enabled);
};

// ---- argument records of the book commands ----

inline constexpr std::string_view get_worlds_name = "GetWorldsData";
using GetWorldsData = BookIdArgument<get_worlds_name>;

struct AddWorldData {
  std::string bookId;
  std::string worldName;
  std::optional<std::string> id;
  std::optional<std::string> seriesWorldId;

  VELKORA_RECORD(AddWorldData, bookId, worldName, id, seriesWorldId);
};

struct AddWorldElementData {
  std::string worldId;
  std::string elementName;
  std::string elementType;
  std::optional<std::string> id;

  VELKORA_RECORD(AddWorldElementData, worldId, elementName, elementType, id);
};

struct UpdateWorldDataCmd {
  WorldProps world;

  VELKORA_RECORD(UpdateWorldDataCmd, world);
};

struct RemoveWorldElementData {
  std::string elementId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(RemoveWorldElementData, elementId, bookId, deletedAt);
};

}  // namespace domains::world

namespace domains::world::repo {

// The name and five texts of a world, as stored (cipher, the empty text, or
// NULL). Shared by the book and the series rows.
struct WorldTextColumns {
  std::string name;
  std::string hashed_name;
  std::optional<std::string> history, politics, economy, religion, languages;

  static constexpr auto text_columns() {
    return VELKORA_COLUMN_TUPLE(WorldTextColumns, history, politics, economy, religion, languages);
  }
};

// One (world, element) pair of the joined list; the element fields are
// absent for a world without elements.
struct WorldQuery {
  std::string world_id;
  std::string world_name;
  std::optional<std::string> history, politics, economy, religion, languages;
  std::optional<std::string> element_id, element_name, element_description;
  std::optional<std::int64_t> element_type;
  std::optional<std::string> series_world_id;

  VELKORA_COLUMNS(WorldQuery, world_id, world_name, history, politics, economy, religion, languages, element_id,
                  element_name, element_description, element_type, series_world_id);
};

// A whole book_world row without its series link, as the exchange and the
// synchronisation carry it.
struct BookWorldTable : WorldTextColumns {
  std::string world_id;
  std::string author_id;
  std::string book_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookWorldTable";
  static constexpr std::string_view stored_in = "book_world";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(BookWorldTable, world_id, name, hashed_name, author_id, book_id),
                          text_columns(), VELKORA_COLUMN_TUPLE(BookWorldTable, last_update));
  }
  static constexpr auto fields() { return columns(); }
};

// A new world made by the commands: its texts start as NULL.
struct NewBookWorldRow {
  std::string world_id;
  std::string author_id;
  std::string book_id;
  std::string name;
  std::string hashed_name;
  std::optional<std::string> series_world_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_world";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(NewBookWorldRow, world_id, author_id, book_id, name, hashed_name, series_world_id, last_update);
};

// What a save rewrites, without and with its series link.
struct WorldSheetUpdate : WorldTextColumns {
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_world";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(WorldSheetUpdate, name, hashed_name),
                          text_columns(), VELKORA_COLUMN_TUPLE(WorldSheetUpdate, last_update));
  }
};

struct LinkedWorldSheetUpdate : WorldSheetUpdate {
  std::string series_world_id;

  static constexpr auto columns() {
    return std::tuple_cat(WorldSheetUpdate::columns(), VELKORA_COLUMN_TUPLE(LinkedWorldSheetUpdate, series_world_id));
  }
};

// The stored form of an element, shared by the book and the series tables.
struct WorldElementColumns {
  std::string element_id;
  std::string world_id;
  std::string user_id;
  std::int64_t element_type = 0;
  std::string name;
  std::string original_name;
  std::optional<std::string> description;
  std::int64_t last_update = 0;

  static constexpr auto element_columns() {
    return VELKORA_COLUMN_TUPLE(WorldElementColumns, element_id, world_id, user_id, element_type, name, original_name,
                                description, last_update);
  }
};

struct BookWorldElementsTable : WorldElementColumns {
  static constexpr std::string_view record_name = "BookWorldElementsTable";
  static constexpr std::string_view stored_in = "book_world_elements";
  static constexpr auto columns() { return element_columns(); }
  static constexpr auto fields() { return columns(); }
};

// One element to save: its id, its name (cipher), its description (cipher,
// or the empty text) and the code of the section holding it.
struct WorldElementValue {
  std::string element_id;
  std::string name;
  std::string description;
  std::int64_t element_type = 0;
};

struct WorldElementSave {
  std::string name;
  std::string description;
  std::int64_t element_type = 0;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_world_elements";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(WorldElementSave, name, description, element_type, last_update);
};

// The synchronisation's rewrite of an element: its section and name hash stay.
struct WorldElementSyncUpdate {
  std::string name;
  std::optional<std::string> description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_world_elements";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(WorldElementSyncUpdate, name, description, last_update);
};

struct SyncedWorldResult {
  std::string world_id;
  std::string book_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_world";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedWorldResult, world_id, book_id, name, last_update);
};

struct SyncedWorldElementResult {
  std::string element_id;
  std::string world_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_world_elements";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedWorldElementResult, element_id, world_id, name, last_update);
};

}  // namespace domains::world::repo
