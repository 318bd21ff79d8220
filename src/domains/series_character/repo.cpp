/*
 * Runs every statement on series_characters and series_characters_attributes for the command and
 * synchronisation paths. Rows are built as the record types so the db helpers derive their column
 * lists from them, while existence checks, deletes and the series join are written as raw SQL.
 * Every statement either filters by the user id or writes it into the row. Each operation passes
 * its own English and French message pair to the db helper for use when the statement fails.
 * Changed-row counts are turned into booleans by changed_rows, so false means no row matched.
 */
#include "domains/series_character/repo.hpp"

#include "db/statements.hpp"

namespace domains::series_character::repo {
namespace {

using error::internal_failure;
using error::MessagePair;

// Each pair holds the English text first and the French text second. A failing statement reports
// the pair of the operation it belongs to, so reusing a pair blurs which operation failed.
constexpr MessagePair exist_pair{"Unable to check character existence.",
                                 "Impossible de vérifier l'existence du personnage."};
constexpr MessagePair add_pair{"Unable to add character.", "Impossible d'ajouter le personnage."};
constexpr MessagePair not_added_pair{"Error adding character.",
                                     "Une erreur s'est produite lors de l'ajout du personnage."};
constexpr MessagePair update_pair{"Unable to update character.", "Impossible de mettre à jour le personnage."};
constexpr MessagePair delete_pair{"Unable to delete character.", "Impossible de supprimer le personnage."};
constexpr MessagePair add_attribute_pair{"Unable to add attribute.", "Impossible d'ajouter l'attribut."};
constexpr MessagePair attribute_not_added_pair{"Error adding attribute.",
                                               "Une erreur s'est produite lors de l'ajout de l'attribut."};
constexpr MessagePair delete_attribute_pair{"Unable to delete attribute.", "Impossible de supprimer l'attribut."};
constexpr MessagePair list_pair{"Unable to retrieve series characters.",
                                "Impossible de récupérer les personnages de la série."};
constexpr MessagePair attributes_pair{"Unable to retrieve attributes.", "Impossible de récupérer les attributs."};
constexpr MessagePair insert_sync_pair{"Unable to insert character for sync.",
                                       "Impossible d'insérer le personnage pour sync."};
constexpr MessagePair update_sync_pair{"Unable to update character for sync.",
                                       "Impossible de mettre à jour le personnage pour sync."};
constexpr MessagePair attribute_exist_pair{"Unable to check attribute existence.",
                                           "Impossible de vérifier l'existence de l'attribut."};
constexpr MessagePair insert_sync_attribute_pair{"Unable to insert attribute for sync.",
                                                 "Impossible d'insérer l'attribut pour sync."};
constexpr MessagePair update_sync_attribute_pair{"Unable to update attribute for sync.",
                                                 "Impossible de mettre à jour l'attribut pour sync."};
constexpr MessagePair table_pair{"Unable to retrieve characters for sync.",
                                 "Impossible de récupérer les personnages pour sync."};
constexpr MessagePair by_series_attributes_pair{"Unable to retrieve attributes by series.",
                                                "Impossible de récupérer les attributs par série."};
constexpr MessagePair synced_pair{"Unable to retrieve series characters for sync.",
                                  "Impossible de récupérer les personnages de série pour sync."};
constexpr MessagePair synced_attributes_pair{"Unable to retrieve character attributes for sync.",
                                             "Impossible de récupérer les attributs de personnage pour sync."};

// The upserts of the synchronisation: a row already stored is rewritten
// in place, keeping its owner and its series.
constexpr std::string_view character_upsert =
    " ON CONFLICT(character_id) DO UPDATE SET first_name = excluded.first_name, last_name = excluded.last_name, "
    "nickname = excluded.nickname, age = excluded.age, gender = excluded.gender, species = excluded.species, "
    "nationality = excluded.nationality, status = excluded.status, category = excluded.category, "
    "title = excluded.title, image = excluded.image, role = excluded.role, biography = excluded.biography, "
    "history = excluded.history, speech_pattern = excluded.speech_pattern, catchphrase = excluded.catchphrase, "
    "residence = excluded.residence, notes = excluded.notes, color = excluded.color, "
    "last_update = excluded.last_update";
// When an attr_id is already stored, only the name, value and last_update are rewritten, and the
// stored character_id and user_id are kept.
constexpr std::string_view attribute_upsert =
    " ON CONFLICT(attr_id) DO UPDATE SET attribute_name = excluded.attribute_name, "
    "attribute_value = excluded.attribute_value, last_update = excluded.last_update";
// The plain ? markers bind in order, so callers pass the character id and then the user id.
constexpr std::string_view by_id_and_user = " WHERE character_id = ? AND user_id = ?";


// Answers true when the query returns at least one row. The sql must bind the id as ?1 and the
// user id as ?2, the order in which they are passed.
Result<bool> exists(db::Connection& conn, const char* sql, const std::string& id, const std::string& user_id,
                    const MessagePair& failure, bool is_english) {
  return db::select_any(conn, sql, failure, is_english, id, user_id);
}

// Builds the full row from the sheet plus its keys. For example, a sheet with id "c1", series
// "s1", user "u1" and a timestamp of 100 gives a row with every column set, ready for insert_row.
SeriesCharactersTableResult whole_row(const std::string& character_id, const std::string& series_id,
                                      const std::string& user_id, const CharacterColumns& values,
                                      std::int64_t last_update) {
  SeriesCharactersTableResult row;
  // Assigning through a CharacterColumns reference copies only the sheet columns, and the lines
  // below then fill in the keys.
  static_cast<CharacterColumns&>(row) = values;
  row.character_id = character_id;
  row.series_id = series_id;
  row.user_id = user_id;
  row.last_update = last_update;
  return row;
}

}  // namespace

Result<bool> is_character_exist(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                                bool is_english) {
  return exists(conn, "SELECT 1 FROM series_characters WHERE character_id = ?1 AND user_id = ?2", character_id,
                user_id, exist_pair, is_english);
}

Result<std::string> add_new_character(db::Connection& conn, const std::string& user_id,
                                      const std::string& character_id, const CharacterColumns& values,
                                      const std::string& series_id, std::int64_t last_update, bool is_english) {
  // This insert carries no upsert clause, unlike the sync insert, so a character_id that is
  // already stored makes the statement fail under add_pair.
  auto inserted =
      db::insert_row(conn, whole_row(character_id, series_id, user_id, values, last_update), add_pair, is_english);
  if (!inserted) return fail(inserted.error());
  // An insert that reports zero rows without an error still counts as a failure, with its own
  // message, so no id is returned for a row that was not written.
  if (*inserted == 0) return internal_failure(not_added_pair, is_english);
  return character_id;
}

Result<bool> update_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              const CharacterColumns& values, std::int64_t last_update, bool is_english) {
  // Only the sheet and last_update are set. The result is false when no row matches both the id
  // and the user.
  const SeriesCharacterSheetUpdate row{values, last_update};
  return db::changed_rows(db::update_row(conn, row, by_id_and_user, update_pair, is_english, character_id, user_id));
}

Result<bool> delete_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              bool is_english) {
  // The attribute rows go first, and an error here returns before the character row is touched.
  // Deleting zero attributes is not an error. The two statements are not wrapped in a transaction
  // here.
  auto attributes = db::run(conn, "DELETE FROM series_characters_attributes WHERE character_id = ?1 AND user_id = ?2",
                            delete_pair, is_english, character_id, user_id);
  if (!attributes) return fail(attributes.error());
  // The answer reflects only the character row: false when no row matched the id and user.
  return db::changed_rows(db::run(conn, "DELETE FROM series_characters WHERE character_id = ?1 AND user_id = ?2",
                              delete_pair, is_english, character_id, user_id));
}

Result<std::string> insert_attribute(db::Connection& conn, const std::string& attr_id,
                                     const std::string& character_id, const std::string& user_id,
                                     const std::string& attribute_name, const std::string& attribute_value,
                                     std::int64_t last_update, bool is_english) {
  // The brace order must follow the table record's fields: attr id, character id, user id, name,
  // value, last_update. All six are strings or a number given by position, so a swap would compile
  // without warning.
  const SeriesCharacterAttributesTableResult row{attr_id,         character_id,   user_id,
                                                 attribute_name,  attribute_value, last_update};
  auto inserted = db::insert_row(conn, row, add_attribute_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(attribute_not_added_pair, is_english);
  return attr_id;
}

// False when the user has no attribute with that id.
Result<bool> delete_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                              bool is_english) {
  return db::changed_rows(db::run(conn, "DELETE FROM series_characters_attributes WHERE attr_id = ?1 AND user_id = ?2",
                              delete_attribute_pair, is_english, attr_id, user_id));
}

Result<std::vector<SeriesCharacterResult>> fetch_characters(db::Connection& conn, const std::string& user_id,
                                                            const std::string& series_id, bool is_english) {
  // The sheet columns come back still encrypted, and the service decrypts them. The series id
  // binds as ?1 and the user id as ?2.
  return db::select_rows<SeriesCharacterResult>(
      conn, db::select_from<SeriesCharacterResult>(" WHERE series_id = ?1 AND user_id = ?2"), list_pair, is_english,
      series_id, user_id);
}

// The character id comes before the user id here, the reverse of most functions in this file, and
// the binding follows that order.
Result<std::vector<SeriesCharacterAttributeResult>> fetch_attributes(db::Connection& conn,
                                                                     const std::string& character_id,
                                                                     const std::string& user_id, bool is_english) {
  return db::select_rows<SeriesCharacterAttributeResult>(
      conn, db::select_from<SeriesCharacterAttributeResult>(" WHERE character_id = ?1 AND user_id = ?2"),
      attributes_pair, is_english, character_id, user_id);
}

Result<bool> insert_sync_series_character(db::Connection& conn, const std::string& character_id,
                                          const std::string& series_id, const std::string& user_id,
                                          const CharacterColumns& values, std::int64_t last_update, bool is_english) {
  // The upsert clause is appended after the generated insert. On a conflicting character_id it
  // rewrites the stored row without comparing its user id, unlike the update function below, which
  // matches on both.
  return db::changed_rows(db::insert_row(conn, whole_row(character_id, series_id, user_id, values, last_update),
                                     insert_sync_pair, is_english, character_upsert));
}

Result<bool> update_sync_series_character(db::Connection& conn, const std::string& user_id,
                                          const std::string& character_id, const CharacterColumns& values,
                                          std::int64_t last_update, bool is_english) {
  const SeriesCharacterSheetUpdate row{values, last_update};
  // This is the same statement as update_character, differing only in its message pair, and it
  // matches on both the id and the user.
  return db::changed_rows(db::update_row(conn, row, by_id_and_user, update_sync_pair, is_english, character_id, user_id));
}

Result<bool> series_character_attribute_exists(db::Connection& conn, const std::string& user_id,
                                               const std::string& attr_id, bool is_english) {
  return exists(conn, "SELECT 1 FROM series_characters_attributes WHERE attr_id = ?1 AND user_id = ?2", attr_id,
                user_id, attribute_exist_pair, is_english);
}

Result<bool> insert_sync_series_character_attribute(db::Connection& conn, const std::string& attr_id,
                                                    const std::string& character_id, const std::string& user_id,
                                                    const std::string& attribute_name,
                                                    const std::string& attribute_value, std::int64_t last_update,
                                                    bool is_english) {
  const SeriesCharacterAttributesTableResult row{attr_id,         character_id,   user_id,
                                                 attribute_name,  attribute_value, last_update};
  // The insert uses the same field order as insert_attribute, but the upsert suffix turns a clash
  // into a rewrite instead of a failure.
  return db::changed_rows(db::insert_row(conn, row, insert_sync_attribute_pair, is_english, attribute_upsert));
}

Result<bool> update_sync_series_character_attribute(db::Connection& conn, const std::string& user_id,
                                                    const std::string& attr_id, const std::string& attribute_name,
                                                    const std::string& attribute_value, std::int64_t last_update,
                                                    bool is_english) {
  // Only the name, value and last_update are written, so this cannot move an attribute to another
  // character.
  const SeriesAttributeUpdate row{attribute_name, attribute_value, last_update};
  return db::changed_rows(db::update_row(conn, row, " WHERE attr_id = ? AND user_id = ?", update_sync_attribute_pair,
                                     is_english, attr_id, user_id));
}

Result<std::vector<SeriesCharactersTableResult>> fetch_series_characters_table(db::Connection& conn,
                                                                               const std::string& user_id,
                                                                               const std::string& series_id,
                                                                               bool is_english) {
  return db::select_rows<SeriesCharactersTableResult>(
      conn, db::select_from<SeriesCharactersTableResult>(" WHERE series_id = ?1 AND user_id = ?2"), table_pair,
      is_english, series_id, user_id);
}

Result<std::vector<SeriesCharacterAttributesTableResult>> fetch_series_character_attributes_by_series_id(
    db::Connection& conn, const std::string& user_id, const std::string& series_id, bool is_english) {
  // The join is written by hand because the filter is on the character table. The selected column
  // order must match the fields of the table record being read.
  return db::select_rows<SeriesCharacterAttributesTableResult>(
      conn,
      "SELECT sca.attr_id, sca.character_id, sca.user_id, sca.attribute_name, sca.attribute_value, sca.last_update "
      "FROM series_characters_attributes sca INNER JOIN series_characters sc ON sca.character_id = sc.character_id "
      "WHERE sc.series_id = ?1 AND sc.user_id = ?2",
      by_series_attributes_pair, is_english, series_id, user_id);
}

Result<std::vector<SyncedSeriesCharacterResult>> fetch_synced_series_characters(db::Connection& conn,
                                                                                const std::string& user_id,
                                                                                bool is_english) {
  // There is no series filter, so every series character of the user is returned in the light
  // synced form.
  return db::select_rows<SyncedSeriesCharacterResult>(
      conn, db::select_from<SyncedSeriesCharacterResult>(" WHERE user_id = ?1"), synced_pair, is_english, user_id);
}

Result<std::vector<SyncedSeriesCharacterAttributeResult>> fetch_synced_series_character_attributes(
    db::Connection& conn, const std::string& user_id, bool is_english) {
  // Like the synced characters, this is filtered only by the attribute row's user id, across all
  // of the user's series.
  return db::select_rows<SyncedSeriesCharacterAttributeResult>(
      conn, db::select_from<SyncedSeriesCharacterAttributeResult>(" WHERE user_id = ?1"), synced_attributes_pair,
      is_english, user_id);
}

}  // namespace domains::series_character::repo
