/*
 * Runs each book character and attribute statement through the db helpers. Every call gets the
 * connection, the operation's message pair and is_english, then the bound values in placeholder
 * order. Inserts build a row object for db::insert_row, updates build an update object plus a
 * WHERE suffix, and deletes and most reads pass SQL text or a select_from suffix. A zero-row
 * insert either becomes an error or becomes false through db::changed_rows, depending on the
 * operation. The calls share no state beyond the connection, and delete_character relies on
 * running its two statements in order.
 */
#include "domains/character/repo.hpp"

#include "db/statements.hpp"

namespace domains::character::repo {
namespace {

using error::internal_failure;
using error::MessagePair;

// Each pair holds an English and a French text and goes, with is_english, to the db helper or to
// internal_failure; list_pair is shared by fetch_characters and fetch_book_characters.
constexpr MessagePair add_pair{"Unable to add character.", "Impossible d'ajouter le personnage."};
// Used only when the insert succeeded but reported zero rows, which keeps that case apart from a
// failing statement.
constexpr MessagePair not_added_pair{"Error adding character.",
                                     "Une erreur s'est produite lors de l'ajout du personnage."};
constexpr MessagePair update_pair{"Unable to update character.", "Impossible de mettre à jour le personnage."};
constexpr MessagePair list_pair{"Unable to retrieve characters.", "Impossible de récupérer les personnages."};
constexpr MessagePair delete_pair{"Unable to delete character.", "Impossible de supprimer le personnage."};
constexpr MessagePair attributes_pair{"Unable to retrieve attributes.", "Impossible de récupérer les attributs."};
// insert_attribute uses this one pair both for a failing insert and for a zero-row one.
constexpr MessagePair add_attribute_pair{"Unable to add attribute.", "Impossible d'ajouter l'attribut."};
constexpr MessagePair delete_attribute_pair{"Unable to delete attribute.", "Impossible de supprimer l'attribut."};
constexpr MessagePair exist_pair{"Unable to check character existence.",
                                 "Impossible de vérifier l'existence du personnage."};
constexpr MessagePair attribute_exist_pair{"Unable to check character attribute existence.",
                                           "Impossible de vérifier l'existence de l'attribut du personnage."};
constexpr MessagePair insert_sync_pair{"Unable to insert character.", "Impossible d'insérer le personnage."};
constexpr MessagePair synced_pair{"Unable to retrieve synced characters.",
                                  "Impossible de récupérer les personnages synchronisés."};
constexpr MessagePair update_attribute_pair{"Unable to update character attribute.",
                                            "Impossible de mettre à jour l'attribut du personnage."};
constexpr MessagePair complete_pair{"Unable to retrieve complete character.",
                                    "Impossible de récupérer le personnage complet."};
constexpr MessagePair insert_sync_attribute_pair{"Unable to insert character attribute.",
                                                 "Impossible d'insérer l'attribut du personnage."};
constexpr MessagePair synced_attributes_pair{"Unable to retrieve synced character attributes.",
                                             "Impossible de récupérer les attributs des personnages synchronisés."};
constexpr MessagePair by_book_attributes_pair{"Unable to retrieve character attributes.",
                                              "Impossible de récupérer les attributs des personnages."};
constexpr MessagePair complete_attribute_pair{"Unable to retrieve complete character attribute.",
                                              "Impossible de récupérer l'attribut de personnage complet."};

// Binds id to ?1 and user_id to ?2, so each caller's SQL must name the row id first and the user
// second.
Result<bool> exists(db::Connection& conn, const char* sql, const std::string& id, const std::string& user_id,
                    const MessagePair& failure, bool is_english) {
  return db::select_any(conn, sql, failure, is_english, id, user_id);
}


// Builds the insert row for both locally added and synchronised characters. Any
// CharacterColumns-derived input fits, since only the column values are copied before the keys and
// time are set. series_character_id is not touched here.
NewBookCharacterRow new_row(const std::string& character_id, const std::string& book_id, const std::string& user_id,
                            const CharacterColumns& values, std::int64_t last_update) {
  NewBookCharacterRow row;
  // Assigning through the base reference copies only the CharacterColumns part, leaving the key
  // fields to the lines below.
  static_cast<CharacterColumns&>(row) = values;
  row.character_id = character_id;
  row.book_id = book_id;
  row.user_id = user_id;
  row.last_update = last_update;
  return row;
}

}  // namespace

Result<std::string> add_new_character(db::Connection& conn, const std::string& user_id,
                                      const std::string& character_id, const CharacterData& values,
                                      const std::string& book_id, bool is_english,
                                      const std::optional<std::string>& series_character_id,
                                      std::int64_t last_update) {
  auto row = new_row(character_id, book_id, user_id, values, last_update);
  // The link is set after new_row, so only this insert carries it; insert_sync_character leaves it
  // as the row type's default.
  row.series_character_id = series_character_id;
  auto inserted = db::insert_row(conn, row, add_pair, is_english);
  if (!inserted) return fail(inserted.error());
  // A failing statement returns its own error, and a statement that inserted nothing becomes
  // not_added_pair. Otherwise the caller's id is answered unchanged, since the id is made by the
  // caller.
  if (*inserted == 0) return internal_failure(not_added_pair, is_english);
  return character_id;
}

Result<bool> update_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              const CharacterData& values, std::int64_t last_update, bool is_english,
                              const std::optional<std::string>& series_character_id) {
  // The placeholders are unnumbered, so the two trailing arguments bind in order: character_id,
  // then user_id.
  constexpr std::string_view where = " WHERE character_id=? AND user_id=?";
  // Only the linked row type carries the series id; without one, the plain sheet update is written
  // and the stored link is not part of the statement.
  if (series_character_id) {
    LinkedCharacterSheetUpdate row{values, *series_character_id, last_update};
    return db::changed_rows(db::update_row(conn, row, where, update_pair, is_english, character_id, user_id));
  }
  CharacterSheetUpdate row{values, last_update};
  return db::changed_rows(db::update_row(conn, row, where, update_pair, is_english, character_id, user_id));
}

Result<std::vector<CharacterResult>> fetch_characters(db::Connection& conn, const std::string& user_id,
                                                      const std::string& book_id, bool is_english) {
  // The suffix binds book_id as ?1 and user_id as ?2, matching the argument order after
  // is_english.
  return db::select_rows<CharacterResult>(conn, db::select_from<CharacterResult>(" WHERE book_id=?1 AND user_id=?2"),
                                          list_pair, is_english, book_id, user_id);
}

Result<bool> delete_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              bool is_english) {
  // Attribute rows go first, filtered by the same character and user. If this statement fails, the
  // character row is not touched and this error is answered.
  auto attributes = db::run(conn, "DELETE FROM book_characters_attributes WHERE character_id=?1 AND user_id=?2",
                            delete_pair, is_english, character_id, user_id);
  if (!attributes) return fail(attributes.error());
  // The answer reflects only the character row and discards how many attribute rows went, so a
  // character without attributes still answers true.
  return db::changed_rows(db::run(conn, "DELETE FROM book_characters WHERE character_id=?1 AND user_id=?2", delete_pair,
                              is_english, character_id, user_id));
}

Result<std::vector<AttributeResult>> fetch_attributes(db::Connection& conn, const std::string& character_id,
                                                      const std::string& user_id, bool is_english) {
  return db::select_rows<AttributeResult>(
      conn, db::select_from<AttributeResult>(" WHERE character_id=?1 AND user_id=?2"), attributes_pair, is_english,
      character_id, user_id);
}

Result<std::string> insert_attribute(db::Connection& conn, const std::string& attr_id,
                                     const std::string& character_id, const std::string& user_id,
                                     const std::string& attribute_name, const std::string& attribute_value,
                                     std::int64_t last_update, bool is_english) {
  // The field order is attr_id, character_id, user_id, name, value, time, and
  // fetch_all_character_attributes_by_book selects its columns in that same order.
  const BookCharactersAttributesTable row{attr_id, character_id, user_id, attribute_name, attribute_value,
                                          last_update};
  auto inserted = db::insert_row(conn, row, add_attribute_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(add_attribute_pair, is_english);
  return attr_id;
}

Result<bool> delete_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                              bool is_english) {
  // Matches by attribute id and user only; the character the attribute belongs to is not checked.
  return db::changed_rows(db::run(conn, "DELETE FROM book_characters_attributes WHERE attr_id=?1 AND user_id=?2",
                              delete_attribute_pair, is_english, attr_id, user_id));
}

Result<bool> is_character_exist(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                                bool is_english) {
  return exists(conn, "SELECT 1 FROM book_characters WHERE character_id=?1 AND user_id=?2", character_id, user_id,
                exist_pair, is_english);
}

Result<bool> is_character_attribute_exist(db::Connection& conn, const std::string& user_id,
                                          const std::string& attr_id, bool is_english) {
  return exists(conn, "SELECT 1 FROM book_characters_attributes WHERE attr_id=?1 AND user_id=?2", attr_id, user_id,
                attribute_exist_pair, is_english);
}

Result<std::vector<BookCharactersTable>> fetch_book_characters(db::Connection& conn, const std::string& user_id,
                                                               const std::string& book_id, bool is_english) {
  // Here ?1 is user_id and ?2 is book_id, the reverse of fetch_characters' suffix, with the
  // arguments ordered to match.
  return db::select_rows<BookCharactersTable>(
      conn, db::select_from<BookCharactersTable>(" WHERE user_id=?1 AND book_id=?2"), list_pair, is_english, user_id,
      book_id);
}

Result<bool> insert_sync_character(db::Connection& conn, const std::string& character_id,
                                   const std::string& book_id, const std::string& user_id,
                                   const SyncCharacterData& values, std::int64_t last_update, bool is_english) {
  // Unlike add_new_character, a zero-row insert is not an error here: the count goes through
  // changed_rows and comes back as false.
  return db::changed_rows(
      db::insert_row(conn, new_row(character_id, book_id, user_id, values, last_update), insert_sync_pair, is_english));
}

Result<std::vector<SyncedCharacterResult>> fetch_synced_characters(db::Connection& conn, const std::string& user_id,
                                                                   bool is_english) {
  // Filters on user_id alone, so rows of every book come back.
  return db::select_rows<SyncedCharacterResult>(conn, db::select_from<SyncedCharacterResult>(" WHERE user_id = ?1"),
                                                synced_pair, is_english, user_id);
}

Result<bool> update_character_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                                        const std::string& attribute_name, const std::string& attribute_value,
                                        std::int64_t last_update, bool is_english) {
  const AttributeUpdate row{attribute_name, attribute_value, last_update};
  // Binds attr_id, then user_id, to the two unnumbered placeholders; only the name, value and time
  // columns are written.
  return db::changed_rows(db::update_row(conn, row, " WHERE attr_id=? AND user_id=?", update_attribute_pair, is_english,
                                     attr_id, user_id));
}

Result<std::vector<BookCharactersTable>> fetch_complete_character_by_id(db::Connection& conn,
                                                                        const std::string& character_id,
                                                                        bool is_english) {
  // There is no user_id condition, unlike fetch_book_characters.
  return db::select_rows<BookCharactersTable>(conn, db::select_from<BookCharactersTable>(" WHERE character_id = ?1"),
                                              complete_pair, is_english, character_id);
}

Result<bool> insert_sync_character_attribute(db::Connection& conn, const std::string& attr_id,
                                             const std::string& character_id, const std::string& user_id,
                                             const std::string& attribute_name, const std::string& attribute_value,
                                             std::int64_t last_update, bool is_english) {
  const BookCharactersAttributesTable row{attr_id, character_id, user_id, attribute_name, attribute_value,
                                          last_update};
  // Uses the same row as insert_attribute, but answers a bool from the row count instead of the id
  // and raises no zero-row error.
  return db::changed_rows(db::insert_row(conn, row, insert_sync_attribute_pair, is_english));
}

Result<std::vector<SyncedCharacterAttributeResult>> fetch_synced_character_attributes(db::Connection& conn,
                                                                                      const std::string& user_id,
                                                                                      bool is_english) {
  return db::select_rows<SyncedCharacterAttributeResult>(
      conn, db::select_from<SyncedCharacterAttributeResult>(" WHERE user_id = ?1"), synced_attributes_pair,
      is_english, user_id);
}

Result<std::vector<BookCharactersAttributesTable>> fetch_all_character_attributes_by_book(
    db::Connection& conn, const std::string& user_id, const std::string& book_id, bool is_english) {
  // The user condition applies to the attribute row and the book condition to the joined character
  // row, and the join matches on character_id alone. Example: attributes a1 (user u) and a2 (user
  // v), both on character c1 of book b; asking for user u and book b gives only a1.
  return db::select_rows<BookCharactersAttributesTable>(
      conn,
      "SELECT bca.attr_id, bca.character_id, bca.user_id, bca.attribute_name, bca.attribute_value, bca.last_update "
      "FROM book_characters_attributes bca INNER JOIN book_characters bc ON bca.character_id = bc.character_id "
      "WHERE bca.user_id=?1 AND bc.book_id=?2",
      by_book_attributes_pair, is_english, user_id, book_id);
}

Result<std::vector<BookCharactersAttributesTable>> fetch_complete_character_attribute_by_id(
    db::Connection& conn, const std::string& attr_id, bool is_english) {
  // No user condition: the row is found by attr_id alone.
  return db::select_rows<BookCharactersAttributesTable>(
      conn, db::select_from<BookCharactersAttributesTable>(" WHERE attr_id = ?1"), complete_attribute_pair,
      is_english, attr_id);
}

}  // namespace domains::character::repo
