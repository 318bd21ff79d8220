// The records of characters: the sheet the interface sends (book and series
// twins), the argument records of the book commands, the answers, and the
// rows the store reads and writes as stored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "db/declared_table.hpp"
#include "domains/id_arguments.hpp"
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::character {

// One item of a book character's section: the item's text.
struct AttributeName {
  std::string name;

  VELKORA_RECORD(AttributeName, name);
};

// One item of a series character's section; the same record under its own name.
struct NameItem {
  std::string name;

  VELKORA_RECORD(NameItem, name);
};

// The eighteen section keys in their fixed order: the order of the sheet's
// fields and the order in which a creation writes the items.
inline constexpr std::array<std::string_view, 18> section_keys{
    "physical", "psychological", "relations", "skills",  "weaknesses", "strengths",
    "goals",    "motivations",   "arc",       "secrets", "fears",      "flaws",
    "beliefs",  "conflicts",     "quotes",    "distinguishingMarks",   "items", "affiliations"};

// The sheet shared by book and series characters: 38 fields, read in this
// order in the array form. `Item` is the section item's record.
template <typename Item>
struct CharacterSheet {
  using Section = std::vector<Item>;

  std::optional<std::string> id;
  std::string name;
  std::string lastName;
  std::string nickname;
  std::optional<std::int64_t> age;
  std::string gender;
  std::string species;
  std::string nationality;
  std::string status;
  std::string category;
  std::string title;
  std::string image;
  Section physical, psychological, relations, skills, weaknesses, strengths, goals, motivations, arc, secrets, fears,
      flaws, beliefs, conflicts, quotes, distinguishingMarks, items, affiliations;
  std::string role;
  std::optional<std::string> biography;
  std::optional<std::string> history;
  std::optional<std::string> speechPattern;
  std::optional<std::string> catchphrase;
  std::optional<std::string> residence;
  std::optional<std::string> notes;
  std::optional<std::string> color;

  // The sections with their keys, in the order of section_keys.
  static constexpr std::array<Section CharacterSheet::*, 18> section_members{
      &CharacterSheet::physical,  &CharacterSheet::psychological, &CharacterSheet::relations,
      &CharacterSheet::skills,    &CharacterSheet::weaknesses,    &CharacterSheet::strengths,
      &CharacterSheet::goals,     &CharacterSheet::motivations,   &CharacterSheet::arc,
      &CharacterSheet::secrets,   &CharacterSheet::fears,         &CharacterSheet::flaws,
      &CharacterSheet::beliefs,   &CharacterSheet::conflicts,     &CharacterSheet::quotes,
      &CharacterSheet::distinguishingMarks, &CharacterSheet::items, &CharacterSheet::affiliations};

  static constexpr auto sheet_fields() {
    return VELKORA_FIELD_TUPLE(CharacterSheet, id, name, lastName, nickname, age, gender, species, nationality, status,
                               category, title, image, physical, psychological, relations, skills, weaknesses,
                               strengths, goals, motivations, arc, secrets, fears, flaws, beliefs, conflicts, quotes,
                               distinguishingMarks, items, affiliations, role, biography, history, speechPattern,
                               catchphrase, residence, notes, color);
  }

  // Calls `visit(section key, items)` for each section in order.
  template <typename Visit>
  void for_each_section(Visit&& visit) const {
    for (std::size_t i = 0; i < section_keys.size(); ++i) visit(section_keys[i], this->*section_members[i]);
  }
};

// The whole sheet of a book character: the shared sheet and its link to a
// series character (39 fields).
struct CharacterPropsPost : CharacterSheet<AttributeName> {
  std::optional<std::string> seriesCharacterId;

  static constexpr std::string_view record_name = "CharacterPropsPost";
  static constexpr auto fields() {
    return std::tuple_cat(sheet_fields(), VELKORA_FIELD_TUPLE(CharacterPropsPost, seriesCharacterId));
  }
};

// The sheet of a series character (38 fields, no link).
struct SeriesCharacterPropsPost : CharacterSheet<NameItem> {
  static constexpr std::string_view record_name = "SeriesCharacterPropsPost";
  static constexpr auto fields() { return sheet_fields(); }
};

// ---- argument records of the book commands ----

struct CreateCharacterData {
  CharacterPropsPost character;
  std::string bookId;
  std::optional<std::string> id;

  VELKORA_RECORD(CreateCharacterData, character, bookId, id);
};

struct UpdateCharacterData {
  CharacterPropsPost character;

  VELKORA_RECORD(UpdateCharacterData, character);
};

inline constexpr std::string_view get_character_list_name = "GetCharacterListData";
using GetCharacterListData = BookIdArgument<get_character_list_name>;

struct DeleteCharacterData {
  std::string characterId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteCharacterData, characterId, bookId, deletedAt);
};

inline constexpr std::string_view get_character_attributes_name = "GetCharacterAttributesData";
using GetCharacterAttributesData = CharacterIdArgument<get_character_attributes_name>;

struct AddCharacterAttributeData {
  std::string characterId;
  std::string type;
  std::string name;
  std::optional<std::string> id;

  VELKORA_RECORD(AddCharacterAttributeData, characterId, type, name, id);
};

struct DeleteCharacterAttributeData {
  std::string attributeId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  VELKORA_RECORD(DeleteCharacterAttributeData, attributeId, bookId, deletedAt);
};

// ---- answers ----

// A character's scalar fields decrypted, as the lists answer them. The
// series list answers the same keys without the link (SeriesCharacterListProps).
struct CharacterProps {
  std::string id;
  std::string name;
  std::string lastName;
  std::string nickname;
  std::optional<std::int64_t> age;
  std::string gender;
  std::string species;
  std::string nationality;
  std::string status;
  std::string title;
  std::string category;
  std::string image;
  std::string role;
  std::string biography;
  std::string history;
  std::string speechPattern;
  std::string catchphrase;
  std::string residence;
  std::string notes;
  std::string color;
  std::optional<std::string> seriesCharacterId;

  static constexpr auto scalar_fields() {
    return VELKORA_FIELD_TUPLE(CharacterProps, id, name, lastName, nickname, age, gender, species, nationality, status,
                               title, category, image, role, biography, history, speechPattern, catchphrase, residence,
                               notes, color);
  }

  static constexpr std::string_view record_name = "CharacterProps";
  static constexpr auto fields() {
    return std::tuple_cat(scalar_fields(), VELKORA_FIELD_TUPLE(CharacterProps, seriesCharacterId));
  }
};

struct SeriesCharacterListProps : CharacterProps {
  static constexpr std::string_view record_name = "SeriesCharacterListProps";
  static constexpr auto fields() { return scalar_fields(); }
};

struct CharacterListResponse {
  std::vector<CharacterProps> characters;
  bool enabled = false;

  VELKORA_RECORD(CharacterListResponse, characters, enabled);
};

struct Attribute {
  std::string id;
  std::string name;

  VELKORA_RECORD(Attribute, id, name);
};

// One section of a character with its items.
struct CharacterAttribute {
  std::string type;
  std::vector<Attribute> values;

  VELKORA_RECORD(CharacterAttribute, type, values);
};

using SeriesAttribute = Attribute;

struct CharacterAttributesResponse {
  std::vector<SeriesAttribute> attributes;

  VELKORA_RECORD(CharacterAttributesResponse, attributes);
};

// ---- store rows (texts as stored: every one of the 19 columns is cipher) ----

// The 19 character columns from first_name to color, in stored form; an
// absent value is NULL. Shared by book and series characters, and by the
// rows that exchange and synchronisation write. The rows of both tables
// derive from it and declare its columns with sheet_columns().
struct CharacterColumns {
  std::string first_name;
  std::optional<std::string> last_name, nickname, age, gender, species, nationality, status;
  std::optional<std::string> category;
  std::optional<std::string> title, image, role, biography, history, speech_pattern, catchphrase, residence, notes,
      color;

  static constexpr auto sheet_columns() {
    return VELKORA_COLUMN_TUPLE(CharacterColumns, first_name, last_name, nickname, age, gender, species, nationality,
                                status, category, title, image, role, biography, history, speech_pattern, catchphrase,
                                residence, notes, color);
  }
};

// The attribute tables of book and of series characters have the same
// columns: each shape of their rows is declared once, for a table.
inline constexpr std::string_view book_attributes_table = "book_characters_attributes";
inline constexpr std::string_view series_attributes_table = "series_characters_attributes";

// An attribute as a character's list reads it.
template <const std::string_view& Table>
struct AttributeListRow {
  std::string attr_id;
  std::string attribute_name;
  std::string attribute_value;

  static constexpr std::string_view stored_in = Table;
  static constexpr bool partial = true;
  VELKORA_COLUMNS(AttributeListRow, attr_id, attribute_name, attribute_value);
};

// A whole attribute row.
template <const std::string_view& Table>
struct AttributeTableRow {
  std::string attr_id;
  std::string character_id;
  std::string user_id;
  std::string attribute_name;
  std::string attribute_value;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name =
      Table == book_attributes_table ? "BookCharactersAttributesTable" : "SeriesCharacterAttributesTable";
  static constexpr std::string_view stored_in = Table;
  VELKORA_COLUMNS(AttributeTableRow, attr_id, character_id, user_id, attribute_name, attribute_value, last_update);
  static constexpr auto fields() { return columns(); }
};

// What an edit of an attribute rewrites.
template <const std::string_view& Table>
struct AttributeUpdateRow {
  std::string attribute_name;
  std::string attribute_value;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = Table;
  static constexpr bool partial = true;
  VELKORA_COLUMNS(AttributeUpdateRow, attribute_name, attribute_value, last_update);
};

// An attribute as the synchronisation lists it.
template <const std::string_view& Table>
struct SyncedAttributeRow {
  std::string attr_id;
  std::string character_id;
  std::string attribute_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = Table;
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedAttributeRow, attr_id, character_id, attribute_name, last_update);
};

}  // namespace domains::character

namespace domains::character::repo {

using CharacterData = CharacterColumns;
using SyncCharacterData = CharacterColumns;
using AttributeResult = AttributeListRow<book_attributes_table>;
using BookCharactersAttributesTable = AttributeTableRow<book_attributes_table>;
using AttributeUpdate = AttributeUpdateRow<book_attributes_table>;
using SyncedCharacterAttributeResult = SyncedAttributeRow<book_attributes_table>;

// A book character as the list reads it.
struct CharacterResult : CharacterColumns {
  std::string character_id;
  std::optional<std::string> series_character_id;

  static constexpr std::string_view stored_in = "book_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(VELKORA_COLUMN_TUPLE(CharacterResult, character_id), sheet_columns(),
                          VELKORA_COLUMN_TUPLE(CharacterResult, series_character_id));
  }
};

// A whole book_characters row without its series link.
struct BookCharactersTable : CharacterColumns {
  std::string character_id;
  std::string book_id;
  std::string user_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view record_name = "BookCharactersTable";
  static constexpr std::string_view stored_in = "book_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(
        VELKORA_COLUMN_TUPLE(BookCharactersTable, character_id, book_id, user_id),
        sheet_columns(), VELKORA_COLUMN_TUPLE(BookCharactersTable, last_update));
  }
  static constexpr auto fields() { return columns(); }
};

// A new book_characters row: the whole row, its series link NULL when none.
struct NewBookCharacterRow : BookCharactersTable {
  std::optional<std::string> series_character_id;

  static constexpr bool partial = false;
  static constexpr auto columns() {
    return std::tuple_cat(BookCharactersTable::columns(),
                          VELKORA_COLUMN_TUPLE(NewBookCharacterRow, series_character_id));
  }
};

// What a local edit of a book character rewrites, without and with its link.
struct CharacterSheetUpdate : CharacterColumns {
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(sheet_columns(), VELKORA_COLUMN_TUPLE(CharacterSheetUpdate, last_update));
  }
};

struct LinkedCharacterSheetUpdate : CharacterColumns {
  std::string series_character_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(sheet_columns(), VELKORA_COLUMN_TUPLE(LinkedCharacterSheetUpdate, series_character_id,
                                                                last_update));
  }
};

struct SyncedCharacterResult {
  std::string character_id;
  std::string book_id;
  std::string first_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_characters";
  static constexpr bool partial = true;
  VELKORA_COLUMNS(SyncedCharacterResult, character_id, book_id, first_name, last_update);
};

}  // namespace domains::character::repo
