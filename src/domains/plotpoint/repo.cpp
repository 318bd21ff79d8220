/*
 * Runs the statements on book_plot_points through the db helpers. The lookups, updates and deletes
 * filter on author_id, while fetch_complete_plot_point_by_id filters on the id alone. Each
 * operation passes its own English/French MessagePair, so a failing statement reports that
 * operation's text. Counts of changed rows become true or false, and a new-plot-point insert that
 * changes nothing becomes an internal failure.
 */
#include "domains/plotpoint/repo.hpp"

#include "db/statements.hpp"
#include "error/message_pair.hpp"

namespace domains::plotpoint::repo {
namespace {

using error::MessagePair;

// The only pair raised as a Validation error rather than through the statement helpers; the
// duplicate check below picks its text by language.
constexpr MessagePair duplicate{"This plot point already exists.", "Ce point de l'intrigue existe déjà."};
// Reported when the duplicate title lookup itself fails, before any insert is tried.
constexpr MessagePair verify_failed{"Unable to verify plot point existence.",
                                    "Impossible de vérifier l'existence du point d'intrigue."};
constexpr MessagePair add_failed{"Unable to add plot point.", "Impossible d'ajouter le point d'intrigue."};
// Used when the insert ran but changed no row, as distinct from add_failed for a statement that
// failed.
constexpr MessagePair add_no_row{"Error adding plot point.",
                                 "Une erreur s'est produite lors de l'ajout du point d'intrigue."};
constexpr MessagePair list_failed{"Unable to retrieve plot points.", "Impossible de récupérer les points d'intrigue."};
// Also the failure text of fetch_plot_point_book_id, the lookup that precedes a removal.
constexpr MessagePair delete_failed{"Unable to delete plot point.", "Impossible de supprimer le point d'intrigue."};
constexpr MessagePair update_failed{"Unable to update plot point.", "Impossible de mettre à jour le point d'intrigue."};
constexpr MessagePair exist_failed{"Unable to check plot point existence.",
                                   "Impossible de vérifier l'existence du point de intrigue."};
constexpr MessagePair insert_sync_failed{"Unable to insert plot point.", "Impossible d'insérer le point d'intrigue."};
constexpr MessagePair synced_failed{"Unable to retrieve synced plot points.",
                                    "Impossible de récupérer les points d'intrigue synchronisés."};
constexpr MessagePair complete_failed{"Unable to retrieve complete plot point.",
                                      "Impossible de récupérer le point d'intrigue complet."};

}  // namespace

// Title uniqueness is judged on the hash within one author and book, so the same title may exist
// in another book; the encrypted title is never compared.
Result<std::string> insert_new_plot_point(db::Connection& conn, const std::string& plot_point_id,
                                          const std::string& user_id, const std::string& book_id,
                                          const std::string& encrypted_title, const std::string& title_hash,
                                          const std::string& incident_id, std::int64_t last_update, bool is_english) {
  auto taken = db::select_any(conn,
                              "SELECT plot_point_id FROM book_plot_points WHERE author_id=?1 AND book_id=?2 AND "
                              "hashed_title=?3",
                              verify_failed, is_english, user_id, book_id, title_hash);
  if (!taken) return fail(taken.error());
  // A found row returns a Validation error, and nothing is inserted.
  if (*taken) return fail(error::AppError::validation(error::pick(is_english, duplicate.english, duplicate.french)));

  auto inserted = db::run(conn,
                          "INSERT INTO book_plot_points (plot_point_id,title,hashed_title,author_id,book_id,"
                          "linked_incident_id,last_update) VALUES (?1,?2,?3,?4,?5,?6,?7)",
                          add_failed, is_english, plot_point_id, encrypted_title, title_hash, user_id, book_id,
                          incident_id, last_update);
  if (!inserted) return fail(inserted.error());
  // A statement that succeeds with zero changed rows still fails, with the add_no_row pair.
  if (*inserted == 0) return error::internal_failure(add_no_row, is_english);
  // Answers the id it was given, so the caller's supplied or generated id is the one returned.
  return plot_point_id;
}

Result<std::vector<PlotPointQuery>> fetch_all_plot_points(db::Connection& conn, const std::string& user_id,
                                                          const std::string& book_id, bool is_english) {
  // Partial rows holding the four columns PlotPointQuery declares, for every plot point of the
  // user's book.
  return db::select_rows<PlotPointQuery>(conn, db::select_from<PlotPointQuery>(" WHERE author_id=?1 AND book_id=?2"),
                                         list_failed, is_english, user_id, book_id);
}

Result<std::optional<std::string>> fetch_plot_point_book_id(db::Connection& conn, const std::string& user_id,
                                                            const std::string& plot_point_id, bool is_english) {
  // Its none answer is what lets the removal stop early with false before anything is deleted.
  return db::select_value<std::string>(conn,
                                       "SELECT book_id FROM book_plot_points WHERE author_id=?1 AND plot_point_id=?2",
                                       delete_failed, is_english, user_id, plot_point_id);
}

Result<bool> delete_plot_point(db::Connection& conn, const std::string& user_id, const std::string& plot_point_id,
                               bool is_english) {
  // There is no book_id condition, so the row goes whatever book holds it; the result is true when
  // at least one row went.
  auto changed = db::run(conn, "DELETE FROM book_plot_points WHERE author_id=?1 AND plot_point_id=?2", delete_failed,
                         is_english, user_id, plot_point_id);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<bool> update_plot_point(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                               const std::string& plot_point_id, const std::string& encrypted_title,
                               const std::string& title_hash, const std::string& summary, std::int64_t last_update,
                               bool is_english) {
  // All three keys must match, so a plot point of another book or user changes nothing and the
  // call answers false.
  auto changed = db::run(conn,
                         "UPDATE book_plot_points SET title=?1, hashed_title=?2, summary=?3, last_update=?4 WHERE "
                         "author_id=?5 AND book_id=?6 AND plot_point_id=?7",
                         update_failed, is_english, encrypted_title, title_hash, summary, last_update, user_id,
                         book_id, plot_point_id);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<bool> plot_point_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              const std::string& plot_point_id, bool is_english) {
  // Answers whether a matching row exists; a failing query returns exist_failed rather than false.
  return db::select_any(conn,
                        "SELECT 1 FROM book_plot_points WHERE author_id =?1 AND book_id =?2 AND plot_point_id =?3",
                        exist_failed, is_english, user_id, book_id, plot_point_id);
}

Result<std::vector<BookPlotPointsTable>> fetch_book_plot_points(db::Connection& conn, const std::string& user_id,
                                                                const std::string& book_id, bool is_english) {
  // Whole rows of one book, read as stored; the plot point exchange gathers through this call.
  return db::select_rows<BookPlotPointsTable>(
      conn, db::select_from<BookPlotPointsTable>(" WHERE author_id=?1 AND book_id=?2"), list_failed, is_english,
      user_id, book_id);
}

Result<bool> insert_sync_plot_point(db::Connection& conn, const BookPlotPointsTable& row, bool is_english) {
  // insert_row writes the row's declared columns, so author_id and book_id come from the record
  // itself and are not checked against any user.
  auto inserted = db::insert_row(conn, row, insert_sync_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<std::vector<SyncedPlotPointResult>> fetch_synced_plot_points(db::Connection& conn, const std::string& user_id,
                                                                    bool is_english) {
  // Every book's plot points of the user, with only the id, book, encrypted title and time.
  return db::select_rows<SyncedPlotPointResult>(
      conn, db::select_from<SyncedPlotPointResult>(" WHERE author_id = ?1"), synced_failed, is_english, user_id);
}

Result<std::vector<BookPlotPointsTable>> fetch_complete_plot_point_by_id(db::Connection& conn,
                                                                         const std::string& plot_point_id,
                                                                         bool is_english) {
  return db::select_rows<BookPlotPointsTable>(conn, db::select_from<BookPlotPointsTable>(" WHERE plot_point_id = ?1"),
                                              complete_failed, is_english, plot_point_id);
}

}  // namespace domains::plotpoint::repo
