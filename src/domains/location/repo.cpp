/*
 * Runs each statement on book_location, location_element and location_sub_element through the db
 * helpers and returns their Result. Reads map columns onto the records of records.hpp. Inserts
 * build one such record and write it. Updates and deletes reduce the run to whether a row changed.
 * Each function hands the helper its statement together with one message pair and is_english, so
 * every failure of that function carries that pair.
 */
#include "domains/location/repo.hpp"

#include "db/statements.hpp"

namespace domains::location::repo {
namespace {

using error::MessagePair;

// Each pair is an English text followed by a French one. update_section_pair serves both section
// updates; every other pair serves exactly one function.
constexpr MessagePair list_pair{"Unable to retrieve locations.", "Impossible de récupérer les emplacements."};
constexpr MessagePair tags_pair{"Unable to retrieve location tags.", "Impossible de récupérer les tags d'emplacement."};
constexpr MessagePair add_section_pair{"Unable to add location section.",
                                       "Impossible d'ajouter la section d'emplacement."};
// Given to db::inserted_id rather than to the insert itself, which carries add_section_pair.
constexpr MessagePair section_not_added_pair{
    "Error adding location section.", "Une erreur s'est produite lors de l'ajout de la section d'emplacement."};
constexpr MessagePair add_element_pair{"Unable to add location element.",
                                       "Impossible d'ajouter l'élément d'emplacement."};
constexpr MessagePair element_not_added_pair{
    "Error adding location element.", "Une erreur s'est produite lors de l'ajout de l'élément d'emplacement."};
constexpr MessagePair add_sub_element_pair{"Unable to add location sub-element.",
                                           "Impossible d'ajouter le sous-élément d'emplacement."};
constexpr MessagePair sub_element_not_added_pair{
    "Error adding location sub-element.",
    "Une erreur s'est produite lors de l'ajout du sous-élément d'emplacement."};
constexpr MessagePair update_section_pair{"Unable to update location section.",
                                          "Impossible de mettre à jour la section d'emplacement."};
constexpr MessagePair update_element_pair{"Unable to update location element.",
                                          "Impossible de mettre à jour l'élément d'emplacement."};
constexpr MessagePair update_sub_element_pair{"Unable to update location sub-element.",
                                              "Impossible de mettre à jour le sous-élément d'emplacement."};
constexpr MessagePair delete_section_pair{"Unable to delete location section.",
                                          "Impossible de supprimer la section d'emplacement."};
constexpr MessagePair delete_element_pair{"Unable to delete location element.",
                                          "Impossible de supprimer l'élément d'emplacement."};
constexpr MessagePair delete_sub_element_pair{"Unable to delete location sub-element.",
                                              "Impossible de supprimer le sous-élément d'emplacement."};
// The pairs from here on serve the exchange and synchronisation reads and writes.
constexpr MessagePair book_locations_pair{"Unable to retrieve locations.", "Impossible de récupérer les lieux."};
constexpr MessagePair book_elements_pair{"Unable to retrieve location elements.",
                                         "Impossible de récupérer les éléments de lieu."};
constexpr MessagePair book_sub_elements_pair{"Unable to retrieve location sub-elements.",
                                             "Impossible de récupérer les sous-éléments de lieu."};
constexpr MessagePair synced_pair{"Unable to retrieve synced locations.",
                                  "Impossible de récupérer les lieux synchronisés."};
constexpr MessagePair synced_elements_pair{"Unable to retrieve synced location elements.",
                                           "Impossible de récupérer les éléments de lieu synchronisés."};
constexpr MessagePair synced_sub_elements_pair{"Unable to retrieve synced location sub-elements.",
                                               "Impossible de récupérer les sous-éléments de lieu synchronisés."};
constexpr MessagePair complete_pair{"Unable to retrieve complete location.",
                                    "Impossible de récupérer le lieu complet."};
constexpr MessagePair complete_element_pair{"Unable to retrieve complete location element.",
                                            "Impossible de récupérer l'élément de lieu complet."};
constexpr MessagePair complete_sub_element_pair{"Unable to retrieve complete location sub-element.",
                                                "Impossible de récupérer le sous-élément de lieu complet."};
constexpr MessagePair exist_pair{"Unable to check location existence.",
                                 "Impossible de vérifier l'existence de l'emplacement."};
constexpr MessagePair element_exist_pair{"Unable to check location element existence.",
                                         "Impossible de vérifier l'existence de l'élément d'emplacement."};
constexpr MessagePair sub_element_exist_pair{"Unable to check location sub-element existence.",
                                             "Impossible de vérifier l'existence du sous-élément d'emplacement."};
constexpr MessagePair insert_sync_pair{"Unable to insert location.", "Impossible d'insérer le lieu."};
constexpr MessagePair insert_sync_element_pair{"Unable to insert location element.",
                                               "Impossible d'insérer l'élément du lieu."};
constexpr MessagePair insert_sync_sub_element_pair{"Unable to insert location sub-element.",
                                                   "Impossible d'insérer le sous-élément du lieu."};

}  // namespace

// Example: a section with element A (sub-elements x, y, z) and element B (none), plus a second
// section with no elements, yields five rows. Three rows carry A with one sub-element each, one
// carries B with null sub-element columns, and one carries only the second section with every
// element column null. ?1 binds user_id and ?2 binds book_id, in argument order.
Result<std::vector<LocationQueryResult>> get_location(db::Connection& conn, Text user_id, Text book_id,
                                                      bool is_english) {
  return db::select_rows<LocationQueryResult>(
      conn,
      "SELECT loc_id, loc_name, element.element_id AS element_id, element.element_name, element.element_description, "
      "sub_elem.sub_element_id AS sub_element_id, sub_elem.sub_elem_name, sub_elem.sub_elem_description, "
      "location.series_location_id FROM book_location AS location "
      "LEFT JOIN location_element AS element ON location.loc_id = element.location "
      "LEFT JOIN location_sub_element AS sub_elem ON element.element_id = sub_elem.element_id "
      "WHERE location.user_id = ?1 AND location.book_id = ?2 "
      // The tree in the order the author built it: ids are random.
      "ORDER BY location.rowid, element.rowid, sub_elem.rowid",
      list_pair, is_english, user_id, book_id);
}

// The RIGHT JOIN keeps elements with no sub-element, giving null sub-element columns. The WHERE on
// lo.book_id drops any element whose section row is missing, since lo.book_id is then NULL, so the
// second join acts as an inner one. With no ORDER BY, row order is not fixed. Here ?1 is book_id
// and ?2 is user_id, the reverse of get_location, and the trailing arguments follow that order.
Result<std::vector<LocationElementQueryResult>> fetch_location_tags(db::Connection& conn, Text user_id, Text book_id,
                                                                    bool is_english) {
  return db::select_rows<LocationElementQueryResult>(
      conn,
      "SELECT se.sub_element_id AS sub_element_id, se.sub_elem_name, se.sub_elem_description, "
      "el.element_id AS element_id, el.element_name, el.element_description "
      "FROM location_sub_element AS se RIGHT JOIN location_element AS el ON se.element_id = el.element_id "
      "LEFT JOIN book_location AS lo ON el.location = lo.loc_id WHERE lo.book_id = ?1 AND lo.user_id = ?2",
      tags_pair, is_english, book_id, user_id);
}

Result<std::string> insert_location(db::Connection& conn, Text user_id, Text section_id, Text book_id, Text name,
                                    Text name_hash, std::int64_t last_update, OptionalText series_location_id,
                                    bool is_english) {
  // NewBookLocationRow adds the series_location_id column to BookLocationTable's, so this is the
  // only insert here that writes a section's link.
  NewBookLocationRow row;
  row.loc_id = section_id;
  row.book_id = book_id;
  row.user_id = user_id;
  row.loc_name = name;
  row.loc_original_name = name_hash;
  row.last_update = last_update;
  row.series_location_id = series_location_id;
  // db::inserted_id receives the insert's result with section_id and section_not_added_pair and
  // yields the Result<std::string> answered to the caller.
  return db::inserted_id(db::insert_row(conn, row, add_section_pair, is_english), section_id, section_not_added_pair,
                     is_english);
}

Result<std::string> insert_location_element(db::Connection& conn, Text user_id, Text element_id, Text section_id,
                                            Text name, Text name_hash, std::int64_t last_update, bool is_english) {
  // Aggregate order is LocationElementTable's field order. section_id fills location, name_hash
  // fills original_name, and std::string() makes the description a present empty text rather than
  // an absent one. Most fields are strings, so swapping two would still compile.
  const LocationElementTable row{element_id, section_id, user_id, name, name_hash, std::string(), last_update};
  return db::inserted_id(db::insert_row(conn, row, add_element_pair, is_english), element_id, element_not_added_pair,
                     is_english);
}

Result<std::string> insert_location_sub_element(db::Connection& conn, Text user_id, Text sub_element_id,
                                                Text element_id, Text name, Text name_hash, std::int64_t last_update,
                                                bool is_english) {
  // The braces follow the field order of the SubElementTableRow template, so a change to that
  // order must change this list too.
  const LocationSubElementTable row{sub_element_id, element_id, user_id, name, name_hash, std::string(), last_update};
  return db::inserted_id(db::insert_row(conn, row, add_sub_element_pair, is_english), sub_element_id,
                     sub_element_not_added_pair, is_english);
}

Result<bool> update_location_section(db::Connection& conn, Text user_id, Text section_id, Text name, Text name_hash,
                                     std::int64_t last_update, bool is_english) {
  // SectionUpdate lists only names, hash and time, so this update leaves the link column alone.
  // The two WHERE placeholders take section_id and then user_id.
  const SectionUpdate row{name, name_hash, last_update};
  return db::changed_rows(db::update_row(conn, row, " WHERE loc_id = ? AND user_id = ?", update_section_pair, is_english,
                                     section_id, user_id));
}

Result<bool> update_location_element(db::Connection& conn, Text user_id, Text element_id, Text name, Text name_hash,
                                     Text description, std::int64_t last_update, bool is_english) {
  // description is a plain text here, so this update always writes a description and cannot make
  // it NULL.
  const ElementUpdate row{name, name_hash, description, last_update};
  return db::changed_rows(db::update_row(conn, row, " WHERE element_id = ? AND user_id = ?", update_element_pair,
                                     is_english, element_id, user_id));
}

Result<bool> update_location_sub_element(db::Connection& conn, Text user_id, Text sub_element_id, Text name,
                                         Text name_hash, Text description, std::int64_t last_update,
                                         bool is_english) {
  const SubElementUpdate row{name, name_hash, description, last_update};
  return db::changed_rows(db::update_row(conn, row, " WHERE sub_element_id = ? AND user_id = ?", update_sub_element_pair,
                                     is_english, sub_element_id, user_id));
}

Result<bool> update_section_with_series_link(db::Connection& conn, Text user_id, Text section_id, OptionalText name,
                                             OptionalText name_hash, OptionalText series_location_id,
                                             std::int64_t last_update, bool is_english) {
  // The statement sets only what it is given; its values bind in order.
  std::string sql = "UPDATE book_location SET last_update=" + std::to_string(last_update);
  // last_update is formatted into the SQL as a number, while every text goes into values and binds
  // by position. Example: last_update 42 with name and hash given and no link gives "UPDATE
  // book_location SET last_update=42, loc_name=?, loc_original_name=? WHERE loc_id=? AND
  // user_id=?". That statement binds name, name_hash, section_id and user_id.
  std::vector<std::string> values;
  // A name without its hash, or a hash without its name, sets neither, so the stored name and hash
  // stay matched.
  if (name && name_hash) {
    sql += ", loc_name=?, loc_original_name=?";
    values.push_back(*name);
    values.push_back(*name_hash);
  }
  if (series_location_id) {
    sql += ", series_location_id=?";
    values.push_back(*series_location_id);
  }
  // The WHERE values are pushed last because the placeholders are unnumbered and bind after all
  // SET values.
  sql += " WHERE loc_id=? AND user_id=?";
  values.push_back(section_id);
  values.push_back(user_id);
  // With neither name nor link given, the run still rewrites last_update. A false result means no
  // section of this id belongs to this user.
  return db::changed_rows(db::run(conn, sql, update_section_pair, is_english, values));
}

Result<bool> delete_location_section(db::Connection& conn, Text user_id, Text section_id, bool is_english) {
  // ?1 is section_id and ?2 is user_id, so a section of the same id owned by another user is not
  // deleted, and the result is false.
  return db::changed_rows(db::run(conn, "DELETE FROM book_location WHERE loc_id = ?1 AND user_id = ?2",
                              delete_section_pair, is_english, section_id, user_id));
}

Result<bool> delete_location_element(db::Connection& conn, Text user_id, Text element_id, bool is_english) {
  return db::changed_rows(db::run(conn, "DELETE FROM location_element WHERE element_id = ?1 AND user_id = ?2",
                              delete_element_pair, is_english, element_id, user_id));
}

Result<bool> delete_location_sub_element(db::Connection& conn, Text user_id, Text sub_element_id, bool is_english) {
  // As with the section and element deletes, a missing or foreign id gives false, not a failure.
  return db::changed_rows(db::run(conn, "DELETE FROM location_sub_element WHERE sub_element_id = ?1 AND user_id = ?2",
                              delete_sub_element_pair, is_english, sub_element_id, user_id));
}

Result<std::vector<BookLocationTable>> fetch_book_locations(db::Connection& conn, Text user_id, Text book_id,
                                                            bool is_english) {
  // select_from is given BookLocationTable, whose columns hold no series link, so sections read
  // here carry none.
  return db::select_rows<BookLocationTable>(
      conn, db::select_from<BookLocationTable>(" WHERE user_id = ?1 AND book_id = ?2"), book_locations_pair,
      is_english, user_id, book_id);
}

Result<std::vector<LocationElementTable>> fetch_all_location_elements_by_book(db::Connection& conn, Text user_id,
                                                                              Text book_id, bool is_english) {
  // The element row names only its section, so the book filter is reached through the join to
  // book_location. ?1 binds user_id and ?2 binds book_id.
  return db::select_rows<LocationElementTable>(
      conn,
      "SELECT e.element_id, e.location, e.user_id, e.element_name, e.original_name, e.element_description, "
      "e.last_update FROM location_element e INNER JOIN book_location l ON e.location = l.loc_id AND e.user_id = "
      "l.user_id WHERE e.user_id = ?1 AND l.book_id = ?2",
      book_elements_pair, is_english, user_id, book_id);
}

Result<std::vector<LocationSubElementTable>> fetch_all_location_sub_elements_by_book(db::Connection& conn,
                                                                                     Text user_id, Text book_id,
                                                                                     bool is_english) {
  // Each sub-element returned has its element among those fetch_all_location_elements_by_book
  // returns for the same user and book. Both joins require the same user and the section's book.
  return db::select_rows<LocationSubElementTable>(
      conn,
      "SELECT se.sub_element_id, se.element_id, se.user_id, se.sub_elem_name, se.original_name, "
      "se.sub_elem_description, se.last_update FROM location_sub_element se "
      "INNER JOIN location_element e ON se.element_id = e.element_id AND se.user_id = e.user_id "
      "INNER JOIN book_location l ON e.location = l.loc_id AND e.user_id = l.user_id "
      "WHERE se.user_id = ?1 AND l.book_id = ?2",
      book_sub_elements_pair, is_english, user_id, book_id);
}

Result<std::vector<SyncedLocationResult>> fetch_synced_locations(db::Connection& conn, Text user_id,
                                                                 bool is_english) {
  // select_from is given SyncedLocationResult, so only its four columns are read: id, book, name
  // and the last_update the comparison uses.
  return db::select_rows<SyncedLocationResult>(conn, db::select_from<SyncedLocationResult>(" WHERE user_id = ?1"),
                                               synced_pair, is_english, user_id);
}

Result<std::vector<SyncedLocationElementResult>> fetch_synced_location_elements(db::Connection& conn, Text user_id,
                                                                                bool is_english) {
  return db::select_rows<SyncedLocationElementResult>(
      conn, db::select_from<SyncedLocationElementResult>(" WHERE user_id = ?1"), synced_elements_pair, is_english,
      user_id);
}

Result<std::vector<SyncedLocationSubElementResult>> fetch_synced_location_sub_elements(db::Connection& conn,
                                                                                       Text user_id,
                                                                                       bool is_english) {
  return db::select_rows<SyncedLocationSubElementResult>(
      conn, db::select_from<SyncedLocationSubElementResult>(" WHERE user_id = ?1"), synced_sub_elements_pair,
      is_english, user_id);
}

Result<std::vector<BookLocationTable>> fetch_complete_location_by_id(db::Connection& conn, Text section_id,
                                                                     bool is_english) {
  // The statement does not filter by owner, so a caller that needs ownership must compare user_id
  // on the returned row.
  return db::select_rows<BookLocationTable>(conn, db::select_from<BookLocationTable>(" WHERE loc_id = ?1"),
                                            complete_pair, is_english, section_id);
}

Result<std::vector<LocationElementTable>> fetch_complete_location_element_by_id(db::Connection& conn,
                                                                                Text element_id, bool is_english) {
  return db::select_rows<LocationElementTable>(conn, db::select_from<LocationElementTable>(" WHERE element_id = ?1"),
                                               complete_element_pair, is_english, element_id);
}

Result<std::vector<LocationSubElementTable>> fetch_complete_location_sub_element_by_id(db::Connection& conn,
                                                                                       Text sub_element_id,
                                                                                       bool is_english) {
  return db::select_rows<LocationSubElementTable>(
      conn, db::select_from<LocationSubElementTable>(" WHERE sub_element_id = ?1"), complete_sub_element_pair,
      is_english, sub_element_id);
}

Result<bool> is_location_exist(db::Connection& conn, Text user_id, Text section_id, bool is_english) {
  // select_any is true when the statement yields a row; SELECT 1 reads no column. section_id and
  // user_id bind to ?1 and ?2.
  return db::select_any(conn, "SELECT 1 FROM book_location WHERE loc_id = ?1 AND user_id = ?2", exist_pair,
                        is_english, section_id, user_id);
}

Result<bool> is_location_element_exist(db::Connection& conn, Text user_id, Text element_id, bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM location_element WHERE element_id = ?1 AND user_id = ?2",
                        element_exist_pair, is_english, element_id, user_id);
}

Result<bool> is_location_sub_element_exist(db::Connection& conn, Text user_id, Text sub_element_id,
                                           bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM location_sub_element WHERE sub_element_id = ?1 AND user_id = ?2",
                        sub_element_exist_pair, is_english, sub_element_id, user_id);
}

Result<bool> insert_sync_location(db::Connection& conn, Text section_id, Text book_id, Text user_id, Text name,
                                  Text name_hash, std::int64_t last_update, bool is_english) {
  // BookLocationTable has no link column, so a received section is written without one.
  // db::changed_rows turns the insert into a bool instead of answering the id as insert_location
  // does.
  const BookLocationTable row{section_id, book_id, user_id, name, name_hash, last_update};
  return db::changed_rows(db::insert_row(conn, row, insert_sync_pair, is_english));
}

Result<bool> insert_sync_location_element(db::Connection& conn, Text element_id, Text section_id, Text user_id,
                                          Text name, Text name_hash, OptionalText description,
                                          std::int64_t last_update, bool is_english) {
  // The description passes through as given, unlike insert_location_element, which always writes
  // the empty text.
  const LocationElementTable row{element_id, section_id, user_id, name, name_hash, description, last_update};
  return db::changed_rows(db::insert_row(conn, row, insert_sync_element_pair, is_english));
}

Result<bool> insert_sync_location_sub_element(db::Connection& conn, Text sub_element_id, Text element_id,
                                              Text user_id, Text name, Text name_hash, OptionalText description,
                                              std::int64_t last_update, bool is_english) {
  const LocationSubElementTable row{sub_element_id, element_id, user_id, name, name_hash, description, last_update};
  return db::changed_rows(db::insert_row(conn, row, insert_sync_sub_element_pair, is_english));
}

}  // namespace domains::location::repo
