/*
 * Runs every statement on the three series location tables: sections in series_locations, their
 * elements, and the elements' sub-elements. Each row carries its owner's user_id. Most reads take
 * their column list from a row record through db::select_from and add only a WHERE tail; the two
 * reads by series write the joined SELECT out. Inserts and upserts build a whole-row record and
 * hand it to db::insert_row. Each statement has its own pair of failure texts, English or French
 * according to the is_english flag. Results go through db::inserted_id, db::changed_rows or
 * db::select_any.
 */
#include "domains/series_location/repo.hpp"

#include "db/statements.hpp"

namespace domains::series_location::repo {
namespace {

using error::MessagePair;

// Each pair holds the English text first and the French one second. Every statement below names
// its own pair.
constexpr MessagePair locations_pair{"Unable to retrieve locations.", "Impossible de récupérer les lieux."};
constexpr MessagePair elements_pair{"Unable to retrieve elements.", "Impossible de récupérer les éléments."};
constexpr MessagePair sub_elements_pair{"Unable to retrieve sub-elements.", "Impossible de récupérer les sous-éléments."};
constexpr MessagePair add_location_pair{"Unable to add location.", "Impossible d'ajouter le lieu."};
constexpr MessagePair location_not_added_pair{"Error adding location.", "Erreur lors de l'ajout du lieu."};
constexpr MessagePair add_element_pair{"Unable to add element.", "Impossible d'ajouter l'élément."};
constexpr MessagePair element_not_added_pair{"Error adding element.", "Erreur lors de l'ajout de l'élément."};
constexpr MessagePair add_sub_element_pair{"Unable to add sub-element.", "Impossible d'ajouter le sous-élément."};
constexpr MessagePair sub_element_not_added_pair{"Error adding sub-element.",
                                                 "Erreur lors de l'ajout du sous-élément."};
constexpr MessagePair delete_location_pair{"Unable to delete location.", "Impossible de supprimer le lieu."};
constexpr MessagePair delete_element_pair{"Unable to delete element.", "Impossible de supprimer l'élément."};
constexpr MessagePair delete_sub_element_pair{"Unable to delete sub-element.",
                                              "Impossible de supprimer le sous-élément."};
// These three pairs serve the three existence checks, one each.
constexpr MessagePair exists_pair{"Unable to check location existence.", "Impossible de vérifier l'existence du lieu."};
constexpr MessagePair element_exists_pair{"Unable to check element existence.",
                                          "Impossible de vérifier l'existence de l'élément."};
constexpr MessagePair sub_element_exists_pair{"Unable to check sub-element existence.",
                                              "Impossible de vérifier l'existence du sous-élément."};
// The upsert pairs serve the three insert_sync functions; the update_sync pairs serve the plain
// updates.
constexpr MessagePair upsert_pair{"Unable to insert location for sync.", "Impossible d'insérer le lieu pour sync."};
constexpr MessagePair upsert_element_pair{"Unable to insert location element for sync.",
                                          "Impossible d'insérer l'élément de lieu pour sync."};
constexpr MessagePair upsert_sub_element_pair{"Unable to insert sub-element for sync.",
                                              "Impossible d'insérer le sous-élément pour sync."};
constexpr MessagePair update_sync_pair{"Unable to update series location for sync.",
                                       "Impossible de mettre à jour le lieu série pour sync."};
constexpr MessagePair update_sync_element_pair{"Unable to update series location element for sync.",
                                               "Impossible de mettre à jour l'élément de lieu série pour sync."};
constexpr MessagePair update_sync_sub_element_pair{"Unable to update series sub-element for sync.",
                                                   "Impossible de mettre à jour le sous-élément série pour sync."};
// These pairs serve the user-wide sync reads and the whole-row reads by series at the end of the
// file.
constexpr MessagePair synced_pair{"Unable to retrieve series locations for sync.",
                                  "Impossible de récupérer les lieux de série pour sync."};
constexpr MessagePair synced_elements_pair{"Unable to retrieve location elements for sync.",
                                           "Impossible de récupérer les éléments de lieu pour sync."};
constexpr MessagePair synced_sub_elements_pair{"Unable to retrieve location sub-elements for sync.",
                                               "Impossible de récupérer les sous-éléments de lieu pour sync."};
constexpr MessagePair table_pair{"Unable to retrieve locations for sync.", "Impossible de récupérer les lieux pour sync."};
constexpr MessagePair elements_by_series_pair{"Unable to retrieve location elements by series.",
                                              "Impossible de récupérer les éléments de lieu par série."};
constexpr MessagePair sub_elements_by_series_pair{"Unable to retrieve location sub-elements by series.",
                                                  "Impossible de récupérer les sous-éléments de lieu par série."};

}  // namespace

Result<std::vector<SeriesLocationResult>> fetch_locations(db::Connection& conn, Text user_id, Text series_id,
                                                          bool is_english) {
  // Returns sections of one series and user in rowid order, so the listing keeps the same order
  // from call to call.
  return db::select_rows<SeriesLocationResult>(
      conn, db::select_from<SeriesLocationResult>(" WHERE user_id = ?1 AND series_id = ?2 ORDER BY rowid"), locations_pair,
      is_english, user_id, series_id);
}

// section_id is a section's loc_id, matched against the element's location_id column.
Result<std::vector<SeriesLocationElementResult>> fetch_elements(db::Connection& conn, Text user_id, Text section_id,
                                                                bool is_english) {
  return db::select_rows<SeriesLocationElementResult>(
      conn, db::select_from<SeriesLocationElementResult>(" WHERE user_id = ?1 AND location_id = ?2 ORDER BY rowid"), elements_pair,
      is_english, user_id, section_id);
}

// Returns sub-elements of one element, filtered the same way on owner and parent id and kept in
// rowid order.
Result<std::vector<SeriesLocationSubElementResult>> fetch_sub_elements(db::Connection& conn, Text user_id,
                                                                       Text element_id, bool is_english) {
  return db::select_rows<SeriesLocationSubElementResult>(
      conn, db::select_from<SeriesLocationSubElementResult>(" WHERE user_id = ?1 AND element_id = ?2 ORDER BY rowid"),
      sub_elements_pair, is_english, user_id, element_id);
}

// Creates a section from texts the caller has already prepared. A failed statement reports
// add_location_pair. db::inserted_id is given the section_id passed in, together with
// location_not_added_pair.
Result<std::string> insert_location(db::Connection& conn, Text section_id, Text series_id, Text user_id, Text name,
                                    Text name_hash, std::int64_t last_update, bool is_english) {
  // Brace initialisation follows member order: section_id goes to loc_id, then series_id and
  // user_id, name goes to loc_name, name_hash goes to loc_original_name, then last_update.
  // Reordering the record's members would shift these values without any compile error, since the
  // types match.
  const SeriesLocationsTableResult row{section_id, series_id, user_id, name, name_hash, last_update};
  return db::inserted_id(db::insert_row(conn, row, add_location_pair, is_english), section_id, location_not_added_pair,
                     is_english);
}

Result<std::string> insert_element(db::Connection& conn, Text element_id, Text section_id, Text user_id, Text name,
                                   Text name_hash, OptionalText description, std::int64_t last_update,
                                   bool is_english) {
  // The same positional fill applies: name_hash lands in original_name, and description, absent or
  // not, lands in element_description.
  const SeriesLocationElementsTableResult row{element_id, section_id, user_id, name, name_hash, description,
                                              last_update};
  return db::inserted_id(db::insert_row(conn, row, add_element_pair, is_english), element_id, element_not_added_pair,
                     is_english);
}

Result<std::string> insert_sub_element(db::Connection& conn, Text sub_element_id, Text element_id, Text user_id,
                                       Text name, Text name_hash, OptionalText description, std::int64_t last_update,
                                       bool is_english) {
  // Filled positionally in the template's member order, with the same argument order as the
  // element insert.
  const SeriesLocationSubElementsTableResult row{sub_element_id, element_id, user_id, name, name_hash, description,
                                                 last_update};
  return db::inserted_id(db::insert_row(conn, row, add_sub_element_pair, is_english), sub_element_id,
                     sub_element_not_added_pair, is_english);
}

// The parameters come as user then section, but the statement binds the section as ?1 and the user
// as ?2. Only a row matching both is deleted, so another user's section id removes nothing.
Result<bool> delete_location(db::Connection& conn, Text user_id, Text section_id, bool is_english) {
  return db::changed_rows(db::run(conn, "DELETE FROM series_locations WHERE loc_id = ?1 AND user_id = ?2",
                              delete_location_pair, is_english, section_id, user_id));
}

// This statement deletes only the element row; its sub-elements are not named by it.
Result<bool> delete_element(db::Connection& conn, Text user_id, Text element_id, bool is_english) {
  return db::changed_rows(db::run(conn, "DELETE FROM series_location_elements WHERE element_id = ?1 AND user_id = ?2",
                              delete_element_pair, is_english, element_id, user_id));
}

// As with the other deletes, the sub-element's id and owner must both match.
Result<bool> delete_sub_element(db::Connection& conn, Text user_id, Text sub_element_id, bool is_english) {
  return db::changed_rows(
      db::run(conn, "DELETE FROM series_location_sub_elements WHERE sub_element_id = ?1 AND user_id = ?2",
              delete_sub_element_pair, is_english, sub_element_id, user_id));
}

// Matches on id and owner together, so another user's section counts as absent.
Result<bool> series_location_exists(db::Connection& conn, Text user_id, Text section_id, bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM series_locations WHERE loc_id = ?1 AND user_id = ?2", exists_pair,
                        is_english, section_id, user_id);
}

Result<bool> series_location_element_exists(db::Connection& conn, Text user_id, Text element_id, bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM series_location_elements WHERE element_id = ?1 AND user_id = ?2",
                        element_exists_pair, is_english, element_id, user_id);
}

Result<bool> series_location_sub_element_exists(db::Connection& conn, Text user_id, Text sub_element_id,
                                                bool is_english) {
  return db::select_any(conn,
                        "SELECT 1 FROM series_location_sub_elements WHERE sub_element_id = ?1 AND user_id = ?2",
                        sub_element_exists_pair, is_english, sub_element_id, user_id);
}

// Insert-or-update by loc_id. On a conflict only the name, the original name and the time are
// replaced, so the stored series_id and user_id stay. For example, a row stored for series A that
// is received again naming series B keeps A.
Result<bool> insert_sync_series_location(db::Connection& conn, Text section_id, Text series_id, Text user_id,
                                         Text name, Text name_hash, std::int64_t last_update, bool is_english) {
  const SeriesLocationsTableResult row{section_id, series_id, user_id, name, name_hash, last_update};
  return db::changed_rows(db::insert_row(conn, row, upsert_pair, is_english,
                                     " ON CONFLICT(loc_id) DO UPDATE SET loc_name = excluded.loc_name, "
                                     "loc_original_name = excluded.loc_original_name, "
                                     "last_update = excluded.last_update"));
}

Result<bool> insert_sync_series_location_element(db::Connection& conn, Text element_id, Text section_id,
                                                 Text user_id, Text name, Text name_hash, OptionalText description,
                                                 std::int64_t last_update, bool is_english) {
  const SeriesLocationElementsTableResult row{element_id, section_id, user_id, name, name_hash, description,
                                              last_update};
  // On an element_id conflict the stored row keeps its location_id and user_id. The name, original
  // name, description and time are replaced.
  return db::changed_rows(db::insert_row(conn, row, upsert_element_pair, is_english,
                                     " ON CONFLICT(element_id) DO UPDATE SET element_name = excluded.element_name, "
                                     "original_name = excluded.original_name, "
                                     "element_description = excluded.element_description, "
                                     "last_update = excluded.last_update"));
}

Result<bool> insert_sync_series_location_sub_element(db::Connection& conn, Text sub_element_id, Text element_id,
                                                     Text user_id, Text name, Text name_hash,
                                                     OptionalText description, std::int64_t last_update,
                                                     bool is_english) {
  const SeriesLocationSubElementsTableResult row{sub_element_id, element_id, user_id, name, name_hash, description,
                                                 last_update};
  // On a sub_element_id conflict the stored element_id and user_id are kept. The name, original
  // name, description and time are replaced.
  return db::changed_rows(
      db::insert_row(conn, row, upsert_sub_element_pair, is_english,
                     " ON CONFLICT(sub_element_id) DO UPDATE SET sub_elem_name = excluded.sub_elem_name, "
                     "original_name = excluded.original_name, "
                     "sub_elem_description = excluded.sub_elem_description, last_update = excluded.last_update"));
}

// Sets only the name and time of a section owned by the user. Unlike the upsert, it leaves
// loc_original_name as stored. ?1 to ?4 follow the bound order: name, time, id, user.
Result<bool> update_sync_series_location(db::Connection& conn, Text section_id, Text user_id, Text name,
                                         std::int64_t last_update, bool is_english) {
  return db::changed_rows(db::run(conn,
                              "UPDATE series_locations SET loc_name = ?1, last_update = ?2 WHERE loc_id = ?3 AND "
                              "user_id = ?4",
                              update_sync_pair, is_english, name, last_update, section_id, user_id));
}

Result<bool> update_sync_series_location_element(db::Connection& conn, Text element_id, Text user_id, Text name,
                                                 OptionalText description, std::int64_t last_update,
                                                 bool is_english) {
  // The description is set from the argument on every call, so it is replaced together with the
  // name.
  return db::changed_rows(db::run(conn,
                              "UPDATE series_location_elements SET element_name = ?1, element_description = ?2, "
                              "last_update = ?3 WHERE element_id = ?4 AND user_id = ?5",
                              update_sync_element_pair, is_english, name, description, last_update, element_id,
                              user_id));
}

Result<bool> update_sync_series_location_sub_element(db::Connection& conn, Text sub_element_id, Text user_id,
                                                     Text name, OptionalText description, std::int64_t last_update,
                                                     bool is_english) {
  // Same shape for sub-elements: name, description and time are set, matched on id and owner, and
  // the original name is left as stored.
  return db::changed_rows(db::run(conn,
                              "UPDATE series_location_sub_elements SET sub_elem_name = ?1, sub_elem_description = "
                              "?2, last_update = ?3 WHERE sub_element_id = ?4 AND user_id = ?5",
                              update_sync_sub_element_pair, is_english, name, description, last_update,
                              sub_element_id, user_id));
}

// Returns all of the user's sections across every series, in no stated order; the two reads below
// do the same for elements and sub-elements.
Result<std::vector<SyncedSeriesLocationResult>> fetch_synced_series_locations(db::Connection& conn, Text user_id,
                                                                              bool is_english) {
  return db::select_rows<SyncedSeriesLocationResult>(
      conn, db::select_from<SyncedSeriesLocationResult>(" WHERE user_id = ?1"), synced_pair, is_english, user_id);
}

// Elements and sub-elements are filtered here on their own user_id column, not through a section
// or a series.
Result<std::vector<SyncedSeriesLocationElementResult>> fetch_synced_series_location_elements(db::Connection& conn,
                                                                                             Text user_id,
                                                                                             bool is_english) {
  return db::select_rows<SyncedSeriesLocationElementResult>(
      conn, db::select_from<SyncedSeriesLocationElementResult>(" WHERE user_id = ?1"), synced_elements_pair,
      is_english, user_id);
}

Result<std::vector<SyncedSeriesLocationSubElementResult>> fetch_synced_series_location_sub_elements(
    db::Connection& conn, Text user_id, bool is_english) {
  return db::select_rows<SyncedSeriesLocationSubElementResult>(
      conn, db::select_from<SyncedSeriesLocationSubElementResult>(" WHERE user_id = ?1"), synced_sub_elements_pair,
      is_english, user_id);
}

// Returns whole section rows of one series. Here ?1 is the series and ?2 the user, the reverse of
// fetch_locations.
Result<std::vector<SeriesLocationsTableResult>> fetch_series_locations_table(db::Connection& conn, Text user_id,
                                                                             Text series_id, bool is_english) {
  return db::select_rows<SeriesLocationsTableResult>(
      conn, db::select_from<SeriesLocationsTableResult>(" WHERE series_id = ?1 AND user_id = ?2"), table_pair,
      is_english, series_id, user_id);
}

Result<std::vector<SeriesLocationElementsTableResult>> fetch_series_location_elements_by_series_id(
    db::Connection& conn, Text user_id, Text series_id, bool is_english) {
  // Elements are reached through their location, so the series and owner tested are the section's.
  // The columns are listed in SeriesLocationElementsTableResult's member order.
  return db::select_rows<SeriesLocationElementsTableResult>(
      conn,
      "SELECT sle.element_id, sle.location_id, sle.user_id, sle.element_name, sle.original_name, "
      "sle.element_description, sle.last_update FROM series_location_elements sle "
      "INNER JOIN series_locations sl ON sle.location_id = sl.loc_id WHERE sl.series_id = ?1 AND sl.user_id = ?2",
      elements_by_series_pair, is_english, series_id, user_id);
}

Result<std::vector<SeriesLocationSubElementsTableResult>> fetch_series_location_sub_elements_by_series_id(
    db::Connection& conn, Text user_id, Text series_id, bool is_english) {
  // Two joins lead from a sub-element to its element and then to that element's section, whose
  // series and owner decide the match.
  return db::select_rows<SeriesLocationSubElementsTableResult>(
      conn,
      "SELECT slse.sub_element_id, slse.element_id, slse.user_id, slse.sub_elem_name, slse.original_name, "
      "slse.sub_elem_description, slse.last_update FROM series_location_sub_elements slse "
      "INNER JOIN series_location_elements sle ON slse.element_id = sle.element_id "
      "INNER JOIN series_locations sl ON sle.location_id = sl.loc_id WHERE sl.series_id = ?1 AND sl.user_id = ?2",
      sub_elements_by_series_pair, is_english, series_id, user_id);
}

}  // namespace domains::series_location::repo
