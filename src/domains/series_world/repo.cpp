/*
 * Runs every statement on series_worlds and series_world_elements, one helper call per function,
 * with the failure message pair chosen from the table below. Reads go through select_rows or
 * select_any. Writes go through insert_row, update_row or run, and changed_rows turns their
 * affected-row count into a bool. The two inserts used by the service instead treat a count of
 * zero as an Internal failure. One group of functions serves the service's own edits, and the
 * other handles whole-row upserts and rewrites for synchronisation, always keyed by an id together
 * with the user.
 */
#include "domains/series_world/repo.hpp"

#include "db/statements.hpp"

namespace domains::series_world::repo {
namespace {

using error::internal_failure;
using error::MessagePair;

// Each pair holds the English text, then the French one, and the is_english flag passed to every
// function chooses between them.
constexpr MessagePair list_pair{"Unable to retrieve worlds.", "Impossible de récupérer les mondes."};
constexpr MessagePair check_world_pair{"Unable to verify world existence.",
                                       "Impossible de vérifier l'existence du monde."};
constexpr MessagePair add_world_pair{"Unable to add world.", "Impossible d'ajouter le monde."};
constexpr MessagePair world_not_added_pair{"Error adding world.", "Erreur lors de l'ajout du monde."};
constexpr MessagePair add_element_pair{"Unable to add element.", "Impossible d'ajouter l'élément."};
constexpr MessagePair element_not_added_pair{"Error adding element.", "Erreur lors de l'ajout de l'élément."};
constexpr MessagePair update_world_pair{"Unable to update world.", "Impossible de mettre à jour le monde."};
constexpr MessagePair delete_element_pair{"Unable to delete element.", "Impossible de supprimer l'élément."};
constexpr MessagePair world_exists_pair{"Unable to check world existence.",
                                        "Impossible de vérifier l'existence du monde."};
constexpr MessagePair element_exists_pair{"Unable to check element existence.",
                                          "Impossible de vérifier l'existence de l'élément."};
constexpr MessagePair insert_sync_world_pair{"Unable to insert world for sync.",
                                             "Impossible d'insérer le monde pour sync."};
constexpr MessagePair insert_sync_element_pair{"Unable to insert world element for sync.",
                                               "Impossible d'insérer l'élément de monde pour sync."};
constexpr MessagePair update_sync_world_pair{"Unable to update series world for sync.",
                                             "Impossible de mettre à jour le monde série pour sync."};
constexpr MessagePair update_sync_element_pair{"Unable to update series world element for sync.",
                                               "Impossible de mettre à jour l'élément de monde série pour sync."};
constexpr MessagePair synced_worlds_pair{"Unable to retrieve series worlds for sync.",
                                         "Impossible de récupérer les mondes de série pour sync."};
constexpr MessagePair synced_elements_pair{"Unable to retrieve world elements for sync.",
                                           "Impossible de récupérer les éléments de monde pour sync."};
constexpr MessagePair worlds_table_pair{"Unable to retrieve worlds for sync.",
                                        "Impossible de récupérer les mondes pour sync."};
constexpr MessagePair elements_by_series_pair{"Unable to retrieve world elements by series.",
                                              "Impossible de récupérer les éléments de monde par série."};

}  // namespace

Result<std::vector<SeriesWorldResult>> fetch_worlds(db::Connection& conn, const std::string& user_id,
                                                    const std::string& series_id, bool is_english) {
  // The LEFT JOIN keeps a world with no elements as a single row with NULL element columns. A
  // world with three elements gives three rows that repeat the world columns, so callers must
  // group by world_id. Only the world's user and series are filtered.
  return db::select_rows<SeriesWorldResult>(
      conn,
      "SELECT world.world_id AS world_id, world.name AS world_name, world.history, world.politics, world.economy, "
      "world.religion, world.languages, element.element_id AS element_id, element.name AS element_name, "
      "element.description AS element_description, element.element_type FROM series_worlds AS world "
      "LEFT JOIN series_world_elements AS element ON world.world_id = element.world_id "
      "WHERE world.user_id = ?1 AND world.series_id = ?2",
      list_pair, is_english, user_id, series_id);
}

Result<bool> check_world_exist(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                               const std::string& name_hash, bool is_english) {
  // The match is on hashed_name rather than the stored name, so the caller must pass a hash
  // computed the same way as the one stored at insert.
  return db::select_any(conn,
                        "SELECT world_id FROM series_worlds WHERE user_id=?1 AND series_id=?2 AND hashed_name=?3",
                        check_world_pair, is_english, user_id, series_id, name_hash);
}

Result<std::string> insert_new_world(db::Connection& conn, const std::string& world_id, const std::string& user_id,
                                     const std::string& series_id, const std::string& encrypted_name,
                                     const std::string& name_hash, std::int64_t last_update, bool is_english) {
  // The fields follow NewSeriesWorldRow's order: id, user, series, name, hash, time. The row is
  // partial, so the five text columns are left out of the insert.
  const NewSeriesWorldRow row{world_id, user_id, series_id, encrypted_name, name_hash, last_update};
  auto inserted = db::insert_row(conn, row, add_world_pair, is_english);
  if (!inserted) return fail(inserted.error());
  // Zero inserted rows is reported separately from a failed statement, as an Internal error
  // carrying world_not_added_pair.
  if (*inserted == 0) return internal_failure(world_not_added_pair, is_english);
  return world_id;
}

Result<std::string> insert_element(db::Connection& conn, const WorldElementColumns& element, bool is_english) {
  SeriesWorldElementsTableResult row;
  // This fills the base part of the table record, so insert_row sees stored_in
  // series_world_elements and element_columns().
  static_cast<WorldElementColumns&>(row) = element;
  auto inserted = db::insert_row(conn, row, add_element_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(element_not_added_pair, is_english);
  // The id comes from the input and is not read back from the database.
  return element.element_id;
}

Result<bool> update_world(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                          const WorldTextColumns& texts, std::int64_t last_update, bool is_english) {
  // The row writes the name, hashed_name, the five texts (an absent one becomes NULL) and the
  // time. The two unnumbered placeholders take world_id, then user_id. The result is false when no
  // world of this user has the id.
  const SeriesWorldSheetUpdate row{texts, last_update};
  return db::changed_rows(db::update_row(conn, row, " WHERE world_id=? AND user_id=?", update_world_pair, is_english,
                                     world_id, user_id));
}

Result<bool> delete_element(db::Connection& conn, const std::string& user_id, const std::string& element_id,
                            bool is_english) {
  // A hard delete limited to the user's own elements. The result is false when nothing matched,
  // including when the id belongs to another user.
  return db::changed_rows(db::run(conn, "DELETE FROM series_world_elements WHERE element_id=?1 AND user_id=?2",
                              delete_element_pair, is_english, element_id, user_id));
}

Result<bool> series_world_exists(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                                 bool is_english) {
  // Both existence checks are scoped to the user, so another user's id answers false.
  return db::select_any(conn, "SELECT 1 FROM series_worlds WHERE world_id=?1 AND user_id=?2", world_exists_pair,
                        is_english, world_id, user_id);
}

Result<bool> series_world_element_exists(db::Connection& conn, const std::string& user_id,
                                         const std::string& element_id, bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM series_world_elements WHERE element_id=?1 AND user_id=?2",
                        element_exists_pair, is_english, element_id, user_id);
}

Result<bool> insert_sync_series_world(db::Connection& conn, const SeriesWorldsTableResult& row, bool is_english) {
  // An upsert on world_id alone. On conflict it rewrites every column except world_id, series_id
  // and user_id, which keep their stored values. The result is false only when no row was inserted
  // or updated.
  return db::changed_rows(db::insert_row(
      conn, row, insert_sync_world_pair, is_english,
      " ON CONFLICT(world_id) DO UPDATE SET name = excluded.name, hashed_name = excluded.hashed_name, "
      "history = excluded.history, politics = excluded.politics, economy = excluded.economy, "
      "religion = excluded.religion, languages = excluded.languages, last_update = excluded.last_update"));
}

Result<bool> insert_sync_series_world_element(db::Connection& conn, const SeriesWorldElementsTableResult& row,
                                              bool is_english) {
  // On conflict it rewrites the type, name, original_name, description and time, while world_id
  // and user_id stay as stored.
  return db::changed_rows(db::insert_row(
      conn, row, insert_sync_element_pair, is_english,
      " ON CONFLICT(element_id) DO UPDATE SET element_type = excluded.element_type, name = excluded.name, "
      "original_name = excluded.original_name, description = excluded.description, "
      "last_update = excluded.last_update"));
}

Result<bool> update_sync_series_world(db::Connection& conn, const std::string& world_id, const std::string& user_id,
                                      const SeriesWorldSyncUpdate& values, bool is_english) {
  // SeriesWorldSyncUpdate has no hashed_name column, so the stored hash stays even when the name
  // changes.
  return db::changed_rows(db::update_row(conn, values, " WHERE world_id = ? AND user_id = ?", update_sync_world_pair,
                                     is_english, world_id, user_id));
}

Result<bool> update_sync_series_world_element(db::Connection& conn, const std::string& element_id,
                                              const std::string& user_id, const SeriesWorldElementSyncUpdate& values,
                                              bool is_english) {
  // The record has no element_type or original_name column, so both stay as stored.
  return db::changed_rows(db::update_row(conn, values, " WHERE element_id = ? AND user_id = ?",
                                     update_sync_element_pair, is_english, element_id, user_id));
}

Result<std::vector<SyncedSeriesWorldResult>> fetch_synced_series_worlds(db::Connection& conn,
                                                                        const std::string& user_id, bool is_english) {
  // select_from builds the select of the record's columns from its stored_in table with the given
  // filter, covering every series of the user.
  return db::select_rows<SyncedSeriesWorldResult>(
      conn, db::select_from<SyncedSeriesWorldResult>(" WHERE user_id = ?1"), synced_worlds_pair, is_english, user_id);
}

Result<std::vector<SyncedSeriesWorldElementResult>> fetch_synced_series_world_elements(db::Connection& conn,
                                                                                       const std::string& user_id,
                                                                                       bool is_english) {
  return db::select_rows<SyncedSeriesWorldElementResult>(
      conn, db::select_from<SyncedSeriesWorldElementResult>(" WHERE user_id = ?1"), synced_elements_pair, is_english,
      user_id);
}

Result<std::vector<SeriesWorldsTableResult>> fetch_series_worlds_table(db::Connection& conn,
                                                                       const std::string& user_id,
                                                                       const std::string& series_id, bool is_english) {
  // ?1 is the series and ?2 the user, so series_id is bound before user_id, the reverse of the
  // parameter order.
  return db::select_rows<SeriesWorldsTableResult>(
      conn, db::select_from<SeriesWorldsTableResult>(" WHERE series_id = ?1 AND user_id = ?2"), worlds_table_pair,
      is_english, series_id, user_id);
}

Result<std::vector<SeriesWorldElementsTableResult>> fetch_series_world_elements_by_series_id(
    db::Connection& conn, const std::string& user_id, const std::string& series_id, bool is_english) {
  // The columns are qualified with swe because the join also brings in series_worlds. Elements are
  // filtered by their world's series and user, not by the element's own user_id.
  return db::select_rows<SeriesWorldElementsTableResult>(
      conn,
      "SELECT swe.element_id, swe.world_id, swe.user_id, swe.element_type, swe.name, swe.original_name, "
      "swe.description, swe.last_update FROM series_world_elements swe INNER JOIN series_worlds sw "
      "ON swe.world_id = sw.world_id WHERE sw.series_id = ?1 AND sw.user_id = ?2",
      elements_by_series_pair, is_english, series_id, user_id);
}

}  // namespace domains::series_world::repo
