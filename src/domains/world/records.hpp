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
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::world {

using helpers::json_record::field;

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
    using S = WorldSheet;
    return std::tuple{field("id", &S::id),
                      field("name", &S::name),
                      field("history", &S::history),
                      field("politics", &S::politics),
                      field("economy", &S::economy),
                      field("religion", &S::religion),
                      field("languages", &S::languages),
                      field("laws", &S::laws),
                      field("biomes", &S::biomes),
                      field("issues", &S::issues),
                      field("customs", &S::customs),
                      field("kingdoms", &S::kingdoms),
                      field("climate", &S::climate),
                      field("resources", &S::resources),
                      field("wildlife", &S::wildlife),
                      field("arts", &S::arts),
                      field("ethnicGroups", &S::ethnicGroups),
                      field("socialClasses", &S::socialClasses),
                      field("importantCharacters", &S::importantCharacters)};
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

  static constexpr std::string_view record_name = "WorldElement";
  static constexpr auto fields() {
    return std::tuple{field("id", &WorldElement::id), field("name", &WorldElement::name),
                      field("description", &WorldElement::description), field("type", &WorldElement::type)};
  }
};

// A book world sheet with its link to a series world (20 fields).
struct WorldProps : WorldSheet<WorldElement> {
  std::optional<std::string> seriesWorldId;

  static constexpr std::string_view record_name = "WorldProps";
  static constexpr auto fields() {
    return std::tuple_cat(sheet_fields(), std::tuple{field("seriesWorldId", &WorldProps::seriesWorldId)});
  }
};

struct WorldListResponse {
  std::vector<WorldProps> worlds;
  bool enabled = false;

  static constexpr std::string_view record_name = "WorldListResponse";
  static constexpr auto fields() {
    return std::tuple{field("worlds", &WorldListResponse::worlds), field("enabled", &WorldListResponse::enabled)};
  }
};

// ---- argument records of the book commands ----

struct GetWorldsData {
  std::string bookId;

  static constexpr std::string_view record_name = "GetWorldsData";
  static constexpr auto fields() { return std::tuple{field("bookId", &GetWorldsData::bookId)}; }
};

struct AddWorldData {
  std::string bookId;
  std::string worldName;
  std::optional<std::string> id;
  std::optional<std::string> seriesWorldId;

  static constexpr std::string_view record_name = "AddWorldData";
  static constexpr auto fields() {
    return std::tuple{field("bookId", &AddWorldData::bookId), field("worldName", &AddWorldData::worldName),
                      field("id", &AddWorldData::id), field("seriesWorldId", &AddWorldData::seriesWorldId)};
  }
};

struct AddWorldElementData {
  std::string worldId;
  std::string elementName;
  std::string elementType;
  std::optional<std::string> id;

  static constexpr std::string_view record_name = "AddWorldElementData";
  static constexpr auto fields() {
    return std::tuple{field("worldId", &AddWorldElementData::worldId),
                      field("elementName", &AddWorldElementData::elementName),
                      field("elementType", &AddWorldElementData::elementType), field("id", &AddWorldElementData::id)};
  }
};

struct UpdateWorldDataCmd {
  WorldProps world;

  static constexpr std::string_view record_name = "UpdateWorldDataCmd";
  static constexpr auto fields() { return std::tuple{field("world", &UpdateWorldDataCmd::world)}; }
};

struct RemoveWorldElementData {
  std::string elementId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "RemoveWorldElementData";
  static constexpr auto fields() {
    return std::tuple{field("elementId", &RemoveWorldElementData::elementId),
                      field("bookId", &RemoveWorldElementData::bookId),
                      field("deletedAt", &RemoveWorldElementData::deletedAt)};
  }
};

}  // namespace domains::world

namespace domains::world::repo {

using db::column;

// The name and five texts of a world, as stored (cipher, the empty text, or
// NULL). Shared by the book and the series rows.
struct WorldTextColumns {
  std::string name;
  std::string hashed_name;
  std::optional<std::string> history, politics, economy, religion, languages;

  static constexpr auto text_columns() {
    using C = WorldTextColumns;
    return std::tuple{column("history", &C::history), column("politics", &C::politics),
                      column("economy", &C::economy), column("religion", &C::religion),
                      column("languages", &C::languages)};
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

  static constexpr auto columns() {
    using Q = WorldQuery;
    return std::tuple{column("world_id", &Q::world_id),
                      column("world_name", &Q::world_name),
                      column("history", &Q::history),
                      column("politics", &Q::politics),
                      column("economy", &Q::economy),
                      column("religion", &Q::religion),
                      column("languages", &Q::languages),
                      column("element_id", &Q::element_id),
                      column("element_name", &Q::element_name),
                      column("element_description", &Q::element_description),
                      column("element_type", &Q::element_type),
                      column("series_world_id", &Q::series_world_id)};
  }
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
    using T = BookWorldTable;
    return std::tuple_cat(std::tuple{column("world_id", &T::world_id), column("name", &T::name),
                                     column("hashed_name", &T::hashed_name), column("author_id", &T::author_id),
                                     column("book_id", &T::book_id)},
                          text_columns(), std::tuple{column("last_update", &T::last_update)});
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
  static constexpr auto columns() {
    using T = NewBookWorldRow;
    return std::tuple{column("world_id", &T::world_id),       column("author_id", &T::author_id),
                      column("book_id", &T::book_id),         column("name", &T::name),
                      column("hashed_name", &T::hashed_name), column("series_world_id", &T::series_world_id),
                      column("last_update", &T::last_update)};
  }
};

// What a save rewrites, without and with its series link.
struct WorldSheetUpdate : WorldTextColumns {
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_world";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = WorldSheetUpdate;
    return std::tuple_cat(std::tuple{column("name", &T::name), column("hashed_name", &T::hashed_name)},
                          text_columns(), std::tuple{column("last_update", &T::last_update)});
  }
};

struct LinkedWorldSheetUpdate : WorldSheetUpdate {
  std::string series_world_id;

  static constexpr auto columns() {
    return std::tuple_cat(WorldSheetUpdate::columns(),
                          std::tuple{column("series_world_id", &LinkedWorldSheetUpdate::series_world_id)});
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
    using T = WorldElementColumns;
    return std::tuple{column("element_id", &T::element_id),   column("world_id", &T::world_id),
                      column("user_id", &T::user_id),         column("element_type", &T::element_type),
                      column("name", &T::name),               column("original_name", &T::original_name),
                      column("description", &T::description), column("last_update", &T::last_update)};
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
  static constexpr auto columns() {
    using T = WorldElementSave;
    return std::tuple{column("name", &T::name), column("description", &T::description),
                      column("element_type", &T::element_type), column("last_update", &T::last_update)};
  }
};

// The synchronisation's rewrite of an element: its section and name hash stay.
struct WorldElementSyncUpdate {
  std::string name;
  std::optional<std::string> description;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_world_elements";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = WorldElementSyncUpdate;
    return std::tuple{column("name", &T::name), column("description", &T::description),
                      column("last_update", &T::last_update)};
  }
};

struct SyncedWorldResult {
  std::string world_id;
  std::string book_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_world";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = SyncedWorldResult;
    return std::tuple{column("world_id", &T::world_id), column("book_id", &T::book_id), column("name", &T::name),
                      column("last_update", &T::last_update)};
  }
};

struct SyncedWorldElementResult {
  std::string element_id;
  std::string world_id;
  std::string name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_world_elements";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = SyncedWorldElementResult;
    return std::tuple{column("element_id", &T::element_id), column("world_id", &T::world_id),
                      column("name", &T::name), column("last_update", &T::last_update)};
  }
};

}  // namespace domains::world::repo
