/*
 * Runs every SQL statement on book_series and series_books against one SQLite connection, each
 * with an English and French message pair chosen by is_english. Most functions hand their SQL and
 * arguments to db::run or a db::select_* helper and return its outcome; writes whose answer is
 * whether a row changed go through db::changed_rows. The link upsert and the select by id are
 * shared helpers, so the interactive and sync paths write and read rows the same way.
 * update_books_order alone drives a prepared statement by hand, rebinding it for each item, and
 * leaves all-or-nothing to the caller's transaction.
 */
#include "domains/series/repo.hpp"

#include "db/statements.hpp"

namespace domains::series::repo {
namespace {

using error::MessagePair;

// Used both when preparing fails and when any item fails in update_books_order, so a reorder
// reports one message whichever step broke.
constexpr MessagePair reorder_pair{"Unable to reorder books.", "Impossible de réordonner les livres."};

// The conflict target is the (series_id, book_id) pair, so linking a book already in the series
// only overwrites its order and time and never adds a second row: linking b1 at 3 while it sits at
// 1 leaves one row with book_order 3.
constexpr const char* link_upsert_sql =
    "INSERT INTO series_books (series_id, book_id, book_order, last_update) VALUES (?1, ?2, ?3, ?4) "
    "ON CONFLICT(series_id, book_id) DO UPDATE SET book_order = excluded.book_order, "
    "last_update = excluded.last_update";

// An upsert changes one row whenever it succeeds.
Result<bool> upsert_link(db::Connection& conn, const std::string& series_id, const std::string& book_id,
                         std::int64_t order, std::int64_t last_update, const MessagePair& pair, bool is_english) {
  // The caller's message pair is passed through, so add and sync failures read differently even
  // though the statement is the same.
  auto done = db::run(conn, link_upsert_sql, pair, is_english, series_id, book_id, order, last_update);
  // Only failure is checked here; the changed-row count is never read, so any success is answered
  // as true.
  if (!done) return fail(done.error());
  return true;
}

// The SQL is built once, from SeriesResult's declared columns, on the first call and reused after
// that; every caller must bind series_id as ?1 and user_id as ?2.
const std::string& series_by_id_sql() {
  static const std::string sql = db::select_from<SeriesResult>(" WHERE series_id = ?1 AND user_id = ?2");
  return sql;
}

}  // namespace

// The user_id filter means another user's series id deletes no row and comes back as an outcome,
// not as an error.
Result<bool> delete_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                           bool is_english) {
  return db::changed_rows(db::run(conn, "DELETE FROM book_series WHERE series_id = ?1 AND user_id = ?2",
                                  {"Unable to delete series.", "Impossible de supprimer la série."}, is_english,
                                  series_id, user_id));
}

// The caller makes the id and passes it in; it is returned unchanged on success. A series_id
// already in the table makes the insert fail with the create message.
Result<std::string> insert_series(db::Connection& conn, const std::string& series_id, const std::string& user_id,
                                  const std::string& name, const std::string& hashed_name,
                                  const std::optional<std::string>& description, std::int64_t last_update,
                                  bool is_english) {
  auto done = db::run(conn,
                      "INSERT INTO book_series (series_id, user_id, name, hashed_name, description, last_update) "
                      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                      {"Unable to create series.", "Impossible de créer la série."}, is_english, series_id, user_id,
                      name, hashed_name, description, last_update);
  if (!done) return fail(done.error());
  return series_id;
}

// The parameters follow the SET list first and then the WHERE keys, so series_id and user_id are
// bound last; a series owned by someone else matches no row.
Result<bool> update_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                           const std::string& name, const std::string& hashed_name,
                           const std::optional<std::string>& description, std::int64_t last_update, bool is_english) {
  return db::changed_rows(
      db::run(conn,
              "UPDATE book_series SET name = ?1, hashed_name = ?2, description = ?3, last_update = ?4 "
              "WHERE series_id = ?5 AND user_id = ?6",
              {"Unable to update series.", "Impossible de mettre à jour la série."}, is_english, name, hashed_name,
              description, last_update, series_id, user_id));
}

// SELECT 1 only asks whether some row matches, and select_any reduces that to true or false.
Result<bool> is_series_exist(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                             bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM book_series WHERE series_id = ?1 AND user_id = ?2",
                        {"Unable to check series existence.", "Impossible de vérifier l'existence de la série."},
                        is_english, series_id, user_id);
}

Result<std::vector<SeriesListItem>> fetch_user_series(db::Connection& conn, const std::string& user_id,
                                                      bool is_english) {
  // The LEFT JOIN keeps series that have no links: COUNT over series_books.book_id skips the NULL
  // side and gives 0, and GROUP_CONCAT over no values gives NULL, which arrives as an absent
  // book_ids. A series linked to b1 and b2 gives 2 and "b1,b2", with SQLite choosing the order of
  // the joined ids.
  return db::select_rows<SeriesListItem>(
      conn,
      "SELECT series.series_id AS series_id, series.name AS name, series.description AS description, "
      "series.cover_image AS cover_image, COUNT(series_books.book_id) AS book_count, "
      "GROUP_CONCAT(series_books.book_id) AS book_ids "
      "FROM book_series series LEFT JOIN series_books ON series.series_id = series_books.series_id "
      "WHERE series.user_id = ?1 GROUP BY series.series_id, series.last_update ORDER BY series.last_update DESC",
      {"Unable to retrieve series.", "Impossible de récupérer les séries."}, is_english, user_id);
}

// The same upsert as the sync path; only the message pair differs.
Result<bool> add_book_to_series(db::Connection& conn, const std::string& series_id, const std::string& book_id,
                                std::int64_t order, std::int64_t last_update, bool is_english) {
  return upsert_link(conn, series_id, book_id, order, last_update,
                     {"Unable to add book to series.", "Impossible d'ajouter le livre à la série."}, is_english);
}

Result<std::vector<SeriesBookResult>> fetch_series_books(db::Connection& conn, const std::string& user_id,
                                                         const std::string& series_id, bool is_english) {
  // The INNER JOIN drops links whose book row is missing from velk_books or has another author_id,
  // so this can return fewer books than the list's book_count. Ownership of the series itself is
  // not checked here.
  return db::select_rows<SeriesBookResult>(
      conn,
      "SELECT sb.series_id AS series_id, sb.book_id AS book_id, sb.book_order AS book_order, b.title AS title, "
      "b.cover_image AS cover_image FROM series_books sb "
      "INNER JOIN velk_books b ON sb.book_id = b.book_id WHERE sb.series_id = ?1 AND b.author_id = ?2 "
      "ORDER BY sb.book_order",
      {"Unable to retrieve series books.", "Impossible de récupérer les livres de la série."}, is_english, series_id,
      user_id);
}

Result<std::optional<SeriesResult>> fetch_series_by_id(db::Connection& conn, const std::string& user_id,
                                                       const std::string& series_id, bool is_english) {
  // At most one row matches because series_id is unique on insert; select_first gives none both
  // for an absent id and for another user's series.
  return db::select_first<SeriesResult>(conn, series_by_id_sql(),
                                        {"Unable to retrieve series.", "Impossible de récupérer la série."}, is_english,
                                        series_id, user_id);
}

Result<bool> insert_sync_series(db::Connection& conn, const SeriesResult& row, bool is_english) {
  // insert_row builds the INSERT from SeriesResult's columns and appends this suffix. Neither
  // user_id nor series_id is in the SET list, so an existing row keeps its owner even when the
  // server's row names another user.
  return db::changed_rows(db::insert_row(
      conn, row, {"Unable to insert series for sync.", "Impossible d'insérer la série pour sync."}, is_english,
      " ON CONFLICT(series_id) DO UPDATE SET name = excluded.name, "
      "hashed_name = excluded.hashed_name, description = excluded.description, "
      "cover_image = excluded.cover_image, last_update = excluded.last_update"));
}

Result<bool> update_books_order(db::Connection& conn, const std::string& series_id,
                                const std::vector<BookOrderItem>& items, std::int64_t last_update, bool is_english) {
  // One statement for every position, bound afresh each time.
  auto statement =
      conn.prepare("UPDATE series_books SET book_order = ?1, last_update = ?2 WHERE series_id = ?3 AND book_id = ?4");
  // A failed prepare is logged and reported before any row has changed.
  if (!statement) {
    db::print_db_error(statement.error());
    return error::internal_failure(reorder_pair, is_english);
  }
  for (const auto& item : items) {
    // SQLite needs a statement reset before it can run again, so without this every item after the
    // first would fail.
    statement->reset();
    db::bind_values(*statement, item.order, last_update, series_id, item.book_id);
    // Stops at the first failing item; rows already renumbered stay changed unless the caller
    // rolls back, which is why the service wraps this in a transaction.
    if (auto ran = statement->run(); !ran) {
      db::print_db_error(ran.error());
      return error::internal_failure(reorder_pair, is_english);
    }
  }
  // An empty list, or items that match no link, still answer true, because rows changed are never
  // counted.
  return true;
}

Result<bool> update_sync_series(db::Connection& conn, const SeriesResult& row, bool is_english) {
  // Unlike update_series this also writes cover_image, and its WHERE uses the row's own user_id,
  // so a row naming a different owner updates nothing.
  return db::changed_rows(db::run(
      conn,
      "UPDATE book_series SET name = ?1, hashed_name = ?2, description = ?3, cover_image = ?4, "
      "last_update = ?5 WHERE series_id = ?6 AND user_id = ?7",
      {"Unable to update series for sync.", "Impossible de mettre à jour la série pour sync."}, is_english, row.name,
      row.hashed_name, row.description, row.cover_image, row.last_update, row.series_id, row.user_id));
}

Result<std::vector<SyncedSeriesResult>> fetch_synced_series(db::Connection& conn, const std::string& user_id,
                                                            bool is_english) {
  // The WHERE clause is appended to the generated select of the partial column set, and rows come
  // newest first.
  return db::select_rows<SyncedSeriesResult>(
      conn, db::select_from<SyncedSeriesResult>(" WHERE user_id = ?1 ORDER BY last_update DESC"),
      {"Unable to retrieve series for sync.", "Impossible de récupérer les séries pour sync."}, is_english, user_id);
}

Result<std::optional<std::string>> get_series_id_for_book(db::Connection& conn, const std::string& book_id,
                                                          bool is_english) {
  // There is no ORDER BY and no owner filter, so when a book is linked in several series SQLite
  // decides which series_id comes back.
  return db::select_value<std::string>(conn, "SELECT series_id FROM series_books WHERE book_id = ?1",
                                       {"Unable to check book series.", "Impossible de vérifier la série du livre."},
                                       is_english, book_id);
}

Result<bool> insert_sync_series_book(db::Connection& conn, const std::string& series_id, const std::string& book_id,
                                     std::int64_t order, std::int64_t last_update, bool is_english) {
  return upsert_link(
      conn, series_id, book_id, order, last_update,
      {"Unable to insert series-book for sync.", "Impossible d'insérer la liaison série-livre pour sync."}, is_english);
}

Result<bool> remove_book_from_series(db::Connection& conn, const std::string& series_id, const std::string& book_id,
                                     bool is_english) {
  // Only the link row is removed; the book and the series stay. There is no owner check, so
  // callers must check ownership first.
  return db::changed_rows(db::run(conn, "DELETE FROM series_books WHERE series_id = ?1 AND book_id = ?2",
                                  {"Unable to remove book from series.", "Impossible de retirer le livre de la série."},
                                  is_english, series_id, book_id));
}

Result<std::vector<SeriesBooksTableResult>> fetch_series_books_table(db::Connection& conn, const std::string& series_id,
                                                                     bool is_english) {
  // There is no join with velk_books, so links whose book row is missing still appear here, unlike
  // in fetch_series_books.
  return db::select_rows<SeriesBooksTableResult>(
      conn, db::select_from<SeriesBooksTableResult>(" WHERE series_id = ?1 ORDER BY book_order"),
      {"Unable to retrieve series books for sync.", "Impossible de récupérer les livres de la série pour sync."},
      is_english, series_id);
}

Result<std::vector<SyncedSeriesBookResult>> fetch_synced_series_books(db::Connection& conn, const std::string& user_id,
                                                                      bool is_english) {
  // Ownership comes through the join with book_series. Sorting is by book_order only, so rows of
  // different series interleave: s1 #1, s2 #1, s1 #2.
  return db::select_rows<SyncedSeriesBookResult>(
      conn,
      "SELECT sb.series_id AS series_id, sb.book_id AS book_id, sb.book_order AS book_order, "
      "sb.last_update AS last_update FROM series_books sb "
      "INNER JOIN book_series bs ON sb.series_id = bs.series_id WHERE bs.user_id = ?1 ORDER BY sb.book_order",
      {"Unable to retrieve series books for sync.", "Impossible de récupérer les livres de séries pour sync."},
      is_english, user_id);
}

Result<std::vector<SeriesTableResult>> fetch_series_table_for_sync(db::Connection& conn, const std::string& user_id,
                                                                   const std::string& series_id, bool is_english) {
  // Reuses the select by id but returns every match as a list, so an absent or foreign series
  // gives an empty vector rather than none.
  return db::select_rows<SeriesTableResult>(
      conn, series_by_id_sql(), {"Unable to retrieve series for sync.", "Impossible de récupérer la série pour sync."},
      is_english, series_id, user_id);
}

}  // namespace domains::series::repo
