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
#include "helpers/deletion_time.hpp"
#include "helpers/json_record.hpp"

namespace domains::character {

using helpers::json_record::field;

// One item of a book character's section: the item's text.
struct AttributeName {
  std::string name;

  static constexpr std::string_view record_name = "AttributeName";
  static constexpr auto fields() { return std::tuple{field("name", &AttributeName::name)}; }
};

// One item of a series character's section; the same record under its own name.
struct NameItem {
  std::string name;

  static constexpr std::string_view record_name = "NameItem";
  static constexpr auto fields() { return std::tuple{field("name", &NameItem::name)}; }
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
    using S = CharacterSheet;
    return std::tuple{field("id", &S::id),
                      field("name", &S::name),
                      field("lastName", &S::lastName),
                      field("nickname", &S::nickname),
                      field("age", &S::age),
                      field("gender", &S::gender),
                      field("species", &S::species),
                      field("nationality", &S::nationality),
                      field("status", &S::status),
                      field("category", &S::category),
                      field("title", &S::title),
                      field("image", &S::image),
                      field("physical", &S::physical),
                      field("psychological", &S::psychological),
                      field("relations", &S::relations),
                      field("skills", &S::skills),
                      field("weaknesses", &S::weaknesses),
                      field("strengths", &S::strengths),
                      field("goals", &S::goals),
                      field("motivations", &S::motivations),
                      field("arc", &S::arc),
                      field("secrets", &S::secrets),
                      field("fears", &S::fears),
                      field("flaws", &S::flaws),
                      field("beliefs", &S::beliefs),
                      field("conflicts", &S::conflicts),
                      field("quotes", &S::quotes),
                      field("distinguishingMarks", &S::distinguishingMarks),
                      field("items", &S::items),
                      field("affiliations", &S::affiliations),
                      field("role", &S::role),
                      field("biography", &S::biography),
                      field("history", &S::history),
                      field("speechPattern", &S::speechPattern),
                      field("catchphrase", &S::catchphrase),
                      field("residence", &S::residence),
                      field("notes", &S::notes),
                      field("color", &S::color)};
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
    return std::tuple_cat(sheet_fields(),
                          std::tuple{field("seriesCharacterId", &CharacterPropsPost::seriesCharacterId)});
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

  static constexpr std::string_view record_name = "CreateCharacterData";
  static constexpr auto fields() {
    return std::tuple{field("character", &CreateCharacterData::character),
                      field("bookId", &CreateCharacterData::bookId), field("id", &CreateCharacterData::id)};
  }
};

struct UpdateCharacterData {
  CharacterPropsPost character;

  static constexpr std::string_view record_name = "UpdateCharacterData";
  static constexpr auto fields() { return std::tuple{field("character", &UpdateCharacterData::character)}; }
};

struct GetCharacterListData {
  std::string bookId;

  static constexpr std::string_view record_name = "GetCharacterListData";
  static constexpr auto fields() { return std::tuple{field("bookId", &GetCharacterListData::bookId)}; }
};

struct DeleteCharacterData {
  std::string characterId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteCharacterData";
  static constexpr auto fields() {
    return std::tuple{field("characterId", &DeleteCharacterData::characterId),
                      field("bookId", &DeleteCharacterData::bookId),
                      field("deletedAt", &DeleteCharacterData::deletedAt)};
  }
};

struct GetCharacterAttributesData {
  std::string characterId;

  static constexpr std::string_view record_name = "GetCharacterAttributesData";
  static constexpr auto fields() { return std::tuple{field("characterId", &GetCharacterAttributesData::characterId)}; }
};

struct AddCharacterAttributeData {
  std::string characterId;
  std::string type;
  std::string name;
  std::optional<std::string> id;

  static constexpr std::string_view record_name = "AddCharacterAttributeData";
  static constexpr auto fields() {
    return std::tuple{field("characterId", &AddCharacterAttributeData::characterId),
                      field("type", &AddCharacterAttributeData::type), field("name", &AddCharacterAttributeData::name),
                      field("id", &AddCharacterAttributeData::id)};
  }
};

struct DeleteCharacterAttributeData {
  std::string attributeId;
  std::string bookId;
  helpers::DeletionTime deletedAt;

  static constexpr std::string_view record_name = "DeleteCharacterAttributeData";
  static constexpr auto fields() {
    return std::tuple{field("attributeId", &DeleteCharacterAttributeData::attributeId),
                      field("bookId", &DeleteCharacterAttributeData::bookId),
                      field("deletedAt", &DeleteCharacterAttributeData::deletedAt)};
  }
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
    using P = CharacterProps;
    return std::tuple{field("id", &P::id),
                      field("name", &P::name),
                      field("lastName", &P::lastName),
                      field("nickname", &P::nickname),
                      field("age", &P::age),
                      field("gender", &P::gender),
                      field("species", &P::species),
                      field("nationality", &P::nationality),
                      field("status", &P::status),
                      field("title", &P::title),
                      field("category", &P::category),
                      field("image", &P::image),
                      field("role", &P::role),
                      field("biography", &P::biography),
                      field("history", &P::history),
                      field("speechPattern", &P::speechPattern),
                      field("catchphrase", &P::catchphrase),
                      field("residence", &P::residence),
                      field("notes", &P::notes),
                      field("color", &P::color)};
  }

  static constexpr std::string_view record_name = "CharacterProps";
  static constexpr auto fields() {
    return std::tuple_cat(scalar_fields(), std::tuple{field("seriesCharacterId", &CharacterProps::seriesCharacterId)});
  }
};

struct SeriesCharacterListProps : CharacterProps {
  static constexpr std::string_view record_name = "SeriesCharacterListProps";
  static constexpr auto fields() { return scalar_fields(); }
};

struct CharacterListResponse {
  std::vector<CharacterProps> characters;
  bool enabled = false;

  static constexpr std::string_view record_name = "CharacterListResponse";
  static constexpr auto fields() {
    return std::tuple{field("characters", &CharacterListResponse::characters),
                      field("enabled", &CharacterListResponse::enabled)};
  }
};

struct Attribute {
  std::string id;
  std::string name;

  static constexpr std::string_view record_name = "Attribute";
  static constexpr auto fields() { return std::tuple{field("id", &Attribute::id), field("name", &Attribute::name)}; }
};

// One section of a character with its items.
struct CharacterAttribute {
  std::string type;
  std::vector<Attribute> values;

  static constexpr std::string_view record_name = "CharacterAttribute";
  static constexpr auto fields() {
    return std::tuple{field("type", &CharacterAttribute::type), field("values", &CharacterAttribute::values)};
  }
};

using SeriesAttribute = Attribute;

struct CharacterAttributesResponse {
  std::vector<SeriesAttribute> attributes;

  static constexpr std::string_view record_name = "CharacterAttributesResponse";
  static constexpr auto fields() { return std::tuple{field("attributes", &CharacterAttributesResponse::attributes)}; }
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
    using C = CharacterColumns;
    using db::column;
    return std::tuple{column("first_name", &C::first_name),
                      column("last_name", &C::last_name),
                      column("nickname", &C::nickname),
                      column("age", &C::age),
                      column("gender", &C::gender),
                      column("species", &C::species),
                      column("nationality", &C::nationality),
                      column("status", &C::status),
                      column("category", &C::category),
                      column("title", &C::title),
                      column("image", &C::image),
                      column("role", &C::role),
                      column("biography", &C::biography),
                      column("history", &C::history),
                      column("speech_pattern", &C::speech_pattern),
                      column("catchphrase", &C::catchphrase),
                      column("residence", &C::residence),
                      column("notes", &C::notes),
                      column("color", &C::color)};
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
  static constexpr auto columns() {
    return std::tuple{db::column("attr_id", &AttributeListRow::attr_id),
                      db::column("attribute_name", &AttributeListRow::attribute_name),
                      db::column("attribute_value", &AttributeListRow::attribute_value)};
  }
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
  static constexpr auto columns() {
    using T = AttributeTableRow;
    return std::tuple{db::column("attr_id", &T::attr_id),
                      db::column("character_id", &T::character_id),
                      db::column("user_id", &T::user_id),
                      db::column("attribute_name", &T::attribute_name),
                      db::column("attribute_value", &T::attribute_value),
                      db::column("last_update", &T::last_update)};
  }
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
  static constexpr auto columns() {
    return std::tuple{db::column("attribute_name", &AttributeUpdateRow::attribute_name),
                      db::column("attribute_value", &AttributeUpdateRow::attribute_value),
                      db::column("last_update", &AttributeUpdateRow::last_update)};
  }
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
  static constexpr auto columns() {
    return std::tuple{db::column("attr_id", &SyncedAttributeRow::attr_id),
                      db::column("character_id", &SyncedAttributeRow::character_id),
                      db::column("attribute_name", &SyncedAttributeRow::attribute_name),
                      db::column("last_update", &SyncedAttributeRow::last_update)};
  }
};

}  // namespace domains::character

namespace domains::character::repo {

using db::column;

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
    return std::tuple_cat(std::tuple{column("character_id", &CharacterResult::character_id)}, sheet_columns(),
                          std::tuple{column("series_character_id", &CharacterResult::series_character_id)});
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
    using T = BookCharactersTable;
    return std::tuple_cat(
        std::tuple{column("character_id", &T::character_id), column("book_id", &T::book_id),
                   column("user_id", &T::user_id)},
        sheet_columns(), std::tuple{column("last_update", &T::last_update)});
  }
  static constexpr auto fields() { return columns(); }
};

// A new book_characters row: the whole row, its series link NULL when none.
struct NewBookCharacterRow : BookCharactersTable {
  std::optional<std::string> series_character_id;

  static constexpr bool partial = false;
  static constexpr auto columns() {
    return std::tuple_cat(BookCharactersTable::columns(),
                          std::tuple{column("series_character_id", &NewBookCharacterRow::series_character_id)});
  }
};

// What a local edit of a book character rewrites, without and with its link.
struct CharacterSheetUpdate : CharacterColumns {
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple_cat(sheet_columns(), std::tuple{column("last_update", &CharacterSheetUpdate::last_update)});
  }
};

struct LinkedCharacterSheetUpdate : CharacterColumns {
  std::string series_character_id;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    using T = LinkedCharacterSheetUpdate;
    return std::tuple_cat(sheet_columns(), std::tuple{column("series_character_id", &T::series_character_id),
                                                      column("last_update", &T::last_update)});
  }
};

struct SyncedCharacterResult {
  std::string character_id;
  std::string book_id;
  std::string first_name;
  std::int64_t last_update = 0;

  static constexpr std::string_view stored_in = "book_characters";
  static constexpr bool partial = true;
  static constexpr auto columns() {
    return std::tuple{column("character_id", &SyncedCharacterResult::character_id),
                      column("book_id", &SyncedCharacterResult::book_id),
                      column("first_name", &SyncedCharacterResult::first_name),
                      column("last_update", &SyncedCharacterResult::last_update)};
  }
};

}  // namespace domains::character::repo
