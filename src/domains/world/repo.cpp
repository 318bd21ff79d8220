/*
 * Runs every SQL statement on book_world and book_world_elements through the db helpers, passing
 * each its own English/French message pair, chosen by is_english, as the failure message. Reads
 * either return rows or answer yes/no by whether any row came back. Inserts and updates turn the
 * helper's row count into the caller's id or a bool. Parameters bind by position, so each call's
 * argument order must follow the placeholders of its SQL or WHERE suffix. Nothing here encrypts,
 * hashes or stamps times: those values arrive ready from the callers.
 */
#include "domains/world/repo.hpp"

#include "db/statements.hpp"

namespace domains::world::repo {
namespace {

using error::internal_failure;
using error::MessagePair;

// Each operation below has its own pair, English first and French second, so a failure message
// names the step that failed.
constexpr MessagePair list_pair{"Unable to retrieve worlds.", "Impossible de récupérer les mondes."};
constexpr MessagePair check_world_pair{"Unable to verify world existence.",
                                       "Impossible de vérifier l'existence du monde."};
constexpr MessagePair check_element_pair{"Unable to verify element existence.",
                                         "Impossible de vérifier l'existence de l'élément."};
constexpr MessagePair add_world_pair{"Unable to add world.", "Impossible d'ajouter le monde."};
constexpr MessagePair world_not_added_pair{"Error adding world.", "Erreur lors de l'ajout du monde."};
constexpr MessagePair update_world_pair{"Unable to update world.", "Impossible de mettre à jour le monde."};
constexpr MessagePair add_element_pair{"Unable to add element.", "Impossible d'ajouter l'élément."};
constexpr MessagePair element_not_added_pair{"Error adding element.", "Erreur lors de l'ajout de l'élément."};
constexpr MessagePair update_elements_pair{"Unable to update world elements.",
                                           "Impossible de mettre à jour les éléments du monde."};
constexpr MessagePair delete_element_pair{"Unable to delete element.", "Impossible de supprimer l'élément."};
constexpr MessagePair elements_by_book_pair{"Unable to retrieve world elements.",
                                            "Impossible de récupérer les éléments du monde."};
constexpr MessagePair synced_worlds_pair{"Unable to retrieve synced worlds.",
                                         "Impossible de récupérer les mondes synchronisés."};
constexpr MessagePair synced_elements_pair{"Unable to retrieve synced world elements.",
                                           "Impossible de récupérer les éléments de monde synchronisés."};
constexpr MessagePair complete_world_pair{"Unable to retrieve complete world.",
                                          "Impossible de récupérer le monde complet."};
constexpr MessagePair complete_element_pair{"Unable to retrieve complete world element.",
                                            "Impossible de récupérer l'élément de monde complet."};
constexpr MessagePair world_exist_pair{"Unable to check world existence.",
                                       "Impossible de vérifier l'existence du monde."};
constexpr MessagePair element_exist_pair{"Unable to check world element existence.",
                                         "Impossible de vérifier l'existence de l'élément du monde."};
constexpr MessagePair insert_sync_world_pair{"Unable to insert world.", "Impossible d'insérer le monde."};
constexpr MessagePair insert_sync_element_pair{"Unable to insert world element.",
                                               "Impossible d'insérer l'élément du monde."};
constexpr MessagePair update_element_pair{"Unable to update world element.",
                                          "Impossible de mettre à jour l'élément du monde."};

}  // namespace

// The LEFT JOIN keeps worlds that have no element. The element side is matched on world_id only,
// not on the element's user_id. Both tables have a name column, so the aliases world_name and
// element_name keep the two apart. The service tells an element-less row by its missing
// element_type.
Result<std::vector<WorldQuery>> fetch_worlds(db::Connection& conn, const std::string& user_id,
                                             const std::string& book_id, bool is_english) {
  return db::select_rows<WorldQuery>(
      conn,
      "SELECT world.world_id AS world_id, world.name AS world_name, world.history, world.politics, world.economy, "
      "world.religion, world.languages, element.element_id AS element_id, element.name AS element_name, "
      "element.description AS element_description, element.element_type, world.series_world_id "
      "FROM book_world AS world LEFT JOIN book_world_elements AS element ON world.world_id=element.world_id "
      "WHERE world.author_id=?1 AND world.book_id=?2",
      list_pair, is_english, user_id, book_id);
}

// The match is on hashed_name, so the caller must pass a hash made the same way as the one stored
// at insert. Encrypted names cannot be compared.
Result<bool> check_world_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                               const std::string& name_hash, bool is_english) {
  return db::select_any(conn, "SELECT world_id FROM book_world WHERE author_id=?1 AND book_id=?2 AND hashed_name=?3",
                        check_world_pair, is_english, user_id, book_id, name_hash);
}

// The hash is compared with original_name, where insert_new_element stores the name hash. Only
// world_id scopes the search, so an element of another user in the same world also counts as a
// clash.
Result<bool> check_element_exist(db::Connection& conn, const std::string& world_id, const std::string& name_hash,
                                 bool is_english) {
  return db::select_any(conn, "SELECT element_id FROM book_world_elements WHERE world_id=?1 AND original_name=?2",
                        check_element_pair, is_english, world_id, name_hash);
}

Result<std::string> insert_new_world(db::Connection& conn, const std::string& world_id, const std::string& user_id,
                                     const std::string& book_id, const std::string& encrypted_name,
                                     const std::string& name_hash, std::int64_t last_update,
                                     const std::optional<std::string>& series_world_id, bool is_english) {
  // The id is chosen by the caller, and it is also what the function answers; nothing is read back
  // from the database.
  const NewBookWorldRow row{world_id, user_id, book_id, encrypted_name, name_hash, series_world_id, last_update};
  auto inserted = db::insert_row(conn, row, add_world_pair, is_english);
  if (!inserted) return fail(inserted.error());
  // A statement that runs but inserts zero rows is still a failure. It is reported with its own
  // message pair, distinct from the statement error just above.
  if (*inserted == 0) return internal_failure(world_not_added_pair, is_english);
  return world_id;
}

Result<bool> update_world(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                          const WorldTextColumns& texts, std::int64_t last_update,
                          const std::optional<std::string>& series_world_id, bool is_english) {
  // The placeholders are plain ?, so they bind by position: user_id first, then world_id, in both
  // calls below.
  constexpr std::string_view where = " WHERE author_id=? AND world_id=?";
  WorldSheetUpdate sheet{texts, last_update};
  // With a link, the row type adds series_world_id to the columns that are set. Without one,
  // WorldSheetUpdate is written alone.
  if (series_world_id) {
    const LinkedWorldSheetUpdate row{sheet, *series_world_id};
    return db::changed_rows(db::update_row(conn, row, where, update_world_pair, is_english, user_id, world_id));
  }
  return db::changed_rows(db::update_row(conn, sheet, where, update_world_pair, is_english, user_id, world_id));
}

Result<std::string> insert_new_element(db::Connection& conn, const std::string& element_id,
                                       const std::string& world_id, const std::string& user_id,
                                       const std::string& encrypted_name, const std::string& name_hash,
                                       std::int64_t element_type, std::int64_t last_update, bool is_english) {
  // The row is default-built, and only its WorldElementColumns part is assigned. The values go in
  // this order: element id, world id, user id, type code, encrypted name, name hash, no
  // description, last update.
  BookWorldElementsTable row;
  static_cast<WorldElementColumns&>(row) = {element_id, world_id,  user_id,      element_type,
                                            encrypted_name, name_hash, std::nullopt, last_update};
  auto inserted = db::insert_row(conn, row, add_element_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(element_not_added_pair, is_english);
  return element_id;
}

Result<bool> update_world_elements(db::Connection& conn, const std::string& user_id,
                                   const std::vector<WorldElementValue>& elements, std::int64_t last_update,
                                   bool is_english) {
  // Example: three elements, where the second id has no row for this user. All three updates run,
  // the first and third change, and the call answers false.
  bool every_one_saved = true;
  for (const auto& element : elements) {
    const WorldElementSave row{element.name, element.description, element.element_type, last_update};
    // The WHERE binds user_id, then the element's own id. Every element is stamped with the one
    // last_update the caller passed.
    auto changed = db::update_row(conn, row, " WHERE user_id=? AND element_id=?", update_elements_pair, is_english,
                                  user_id, element.element_id);
    // A failing statement returns at once. Updates that already ran in this loop are not undone
    // here.
    if (!changed) return fail(changed.error());
    if (*changed == 0) every_one_saved = false;
  }
  return every_one_saved;
}

Result<bool> delete_element(db::Connection& conn, const std::string& user_id, const std::string& element_id,
                            bool is_english) {
  // Both the user and the element id must match, so an element id belonging to another user
  // deletes nothing.
  return db::changed_rows(db::run(conn, "DELETE FROM book_world_elements WHERE user_id=?1 AND element_id=?2",
                              delete_element_pair, is_english, user_id, element_id));
}

Result<std::vector<BookWorldTable>> fetch_book_worlds(db::Connection& conn, const std::string& user_id,
                                                      const std::string& book_id, bool is_english) {
  // The WHERE suffix is appended to the select that select_from builds for BookWorldTable. ?1 is
  // the author and ?2 the book.
  return db::select_rows<BookWorldTable>(conn, db::select_from<BookWorldTable>(" WHERE author_id=?1 AND book_id=?2"),
                                         list_pair, is_english, user_id, book_id);
}

Result<std::vector<BookWorldElementsTable>> fetch_all_world_elements_by_book(db::Connection& conn,
                                                                             const std::string& user_id,
                                                                             const std::string& book_id,
                                                                             bool is_english) {
  // The join requires each element's user_id to equal its world's author_id. The book is filtered
  // through the world, since none of the selected element columns is a book id. The eight columns
  // are listed explicitly and are all taken from the element side.
  return db::select_rows<BookWorldElementsTable>(
      conn,
      "SELECT e.element_id, e.world_id, e.user_id, e.element_type, e.name, e.original_name, e.description, "
      "e.last_update FROM book_world_elements e INNER JOIN book_world w ON e.world_id = w.world_id "
      "AND e.user_id = w.author_id WHERE e.user_id=?1 AND w.book_id=?2",
      elements_by_book_pair, is_english, user_id, book_id);
}

Result<std::vector<SyncedWorldResult>> fetch_synced_worlds(db::Connection& conn, const std::string& user_id,
                                                           bool is_english) {
  // No book filter applies: every world whose author_id is the user, across all books.
  return db::select_rows<SyncedWorldResult>(conn, db::select_from<SyncedWorldResult>(" WHERE author_id = ?1"),
                                            synced_worlds_pair, is_english, user_id);
}

Result<std::vector<SyncedWorldElementResult>> fetch_synced_world_elements(db::Connection& conn,
                                                                          const std::string& user_id,
                                                                          bool is_english) {
  // The element table names its owner column user_id, not author_id, hence the different filter
  // from the world query above.
  return db::select_rows<SyncedWorldElementResult>(
      conn, db::select_from<SyncedWorldElementResult>(" WHERE user_id = ?1"), synced_elements_pair, is_english,
      user_id);
}

Result<std::vector<BookWorldTable>> fetch_complete_world_by_id(db::Connection& conn, const std::string& world_id,
                                                               bool is_english) {
  // Only the id filters; no owner or book condition is applied.
  return db::select_rows<BookWorldTable>(conn, db::select_from<BookWorldTable>(" WHERE world_id = ?1"),
                                         complete_world_pair, is_english, world_id);
}

Result<std::vector<BookWorldElementsTable>> fetch_complete_world_element_by_id(db::Connection& conn,
                                                                               const std::string& element_id,
                                                                               bool is_english) {
  return db::select_rows<BookWorldElementsTable>(
      conn, db::select_from<BookWorldElementsTable>(" WHERE element_id = ?1"), complete_element_pair, is_english,
      element_id);
}

// SELECT 1 only tests for presence. The binding order is world_id, user_id, book_id to match
// ?1..?3, which differs from the function's parameter order.
Result<bool> world_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                         const std::string& world_id, bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM book_world WHERE world_id=?1 AND author_id=?2 AND book_id=?3",
                        world_exist_pair, is_english, world_id, user_id, book_id);
}

Result<bool> world_element_exist(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                                 const std::string& element_id, bool is_english) {
  // As above, the arguments follow ?1..?3: element_id, world_id, user_id, not the order of the
  // parameters.
  return db::select_any(conn,
                        "SELECT 1 FROM book_world_elements WHERE element_id=?1 AND world_id=?2 AND user_id=?3",
                        element_exist_pair, is_english, element_id, world_id, user_id);
}

Result<bool> insert_sync_world(db::Connection& conn, const BookWorldTable& row, bool is_english) {
  // The received row is written as given, ids and timestamps included; nothing is regenerated
  // here.
  return db::changed_rows(db::insert_row(conn, row, insert_sync_world_pair, is_english));
}

Result<bool> insert_sync_world_element(db::Connection& conn, const BookWorldElementsTable& row, bool is_english) {
  return db::changed_rows(db::insert_row(conn, row, insert_sync_element_pair, is_english));
}

Result<bool> update_world_element(db::Connection& conn, const std::string& user_id, const std::string& element_id,
                                  const std::string& name, const std::optional<std::string>& description,
                                  std::int64_t last_update, bool is_english) {
  const WorldElementSyncUpdate row{name, description, last_update};
  // element_id binds first and user_id second, following the WHERE. That is the reverse of the
  // function's parameter order.
  return db::changed_rows(db::update_row(conn, row, " WHERE element_id = ? AND user_id = ?", update_element_pair,
                                     is_english, element_id, user_id));
}

}  // namespace domains::world::repo
