#include "domains/plotpoint/repo.hpp"

#include "db/statements.hpp"
#include "error/message_pair.hpp"

namespace domains::plotpoint::repo {
namespace {

using error::MessagePair;

constexpr MessagePair duplicate{"This plot point already exists.", "Ce point de l'intrigue existe déjà."};
constexpr MessagePair verify_failed{"Unable to verify plot point existence.",
                                    "Impossible de vérifier l'existence du point d'intrigue."};
constexpr MessagePair add_failed{"Unable to add plot point.", "Impossible d'ajouter le point d'intrigue."};
constexpr MessagePair add_no_row{"Error adding plot point.",
                                 "Une erreur s'est produite lors de l'ajout du point d'intrigue."};
constexpr MessagePair list_failed{"Unable to retrieve plot points.", "Impossible de récupérer les points d'intrigue."};
constexpr MessagePair delete_failed{"Unable to delete plot point.", "Impossible de supprimer le point d'intrigue."};
constexpr MessagePair update_failed{"Unable to update plot point.", "Impossible de mettre à jour le point d'intrigue."};
constexpr MessagePair exist_failed{"Unable to check plot point existence.",
                                   "Impossible de vérifier l'existence du point de intrigue."};
constexpr MessagePair insert_sync_failed{"Unable to insert plot point.", "Impossible d'insérer le point d'intrigue."};
constexpr MessagePair synced_failed{"Unable to retrieve synced plot points.",
                                    "Impossible de récupérer les points d'intrigue synchronisés."};
constexpr MessagePair complete_failed{"Unable to retrieve complete plot point.",
                                      "Impossible de récupérer le point d'intrigue complet."};

constexpr std::string_view row_columns =
    "plot_point_id, title, hashed_title, summary, linked_incident_id, author_id, book_id, last_update";

BookPlotPointsTable read_row(db::RowReader& row) {
  return {row.text(0),          row.text(1), row.text(2), row.optional_text(3), row.optional_text(4),
          row.text(5),          row.text(6), row.integer(7)};
}

}  // namespace

Result<std::string> insert_new_plot_point(db::Connection& conn, const std::string& plot_point_id,
                                          const std::string& user_id, const std::string& book_id,
                                          const std::string& encrypted_title, const std::string& title_hash,
                                          const std::string& incident_id, std::int64_t last_update, bool is_english) {
  auto existing = db::query_first(
      conn, "SELECT plot_point_id FROM book_plot_points WHERE author_id=?1 AND book_id=?2 AND hashed_title=?3",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id).bind(3, title_hash); },
      [](db::RowReader& row) { return row.text(0); }, verify_failed, is_english);
  if (!existing) return fail(existing.error());
  if (*existing) return fail(error::AppError::validation(error::pick(is_english, duplicate.english, duplicate.french)));

  auto inserted = db::execute(
      conn,
      "INSERT INTO book_plot_points (plot_point_id,title,hashed_title,author_id,book_id,linked_incident_id,"
      "last_update) VALUES (?1,?2,?3,?4,?5,?6,?7)",
      [&](db::Statement& s) {
        s.bind(1, plot_point_id)
            .bind(2, encrypted_title)
            .bind(3, title_hash)
            .bind(4, user_id)
            .bind(5, book_id)
            .bind(6, incident_id)
            .bind(7, last_update);
      },
      add_failed, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return error::internal_failure(add_no_row, is_english);
  return plot_point_id;
}

Result<std::vector<PlotPointQuery>> fetch_all_plot_points(db::Connection& conn, const std::string& user_id,
                                                          const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT plot_point_id, title, summary, linked_incident_id FROM book_plot_points WHERE author_id=?1 AND "
      "book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [](db::RowReader& row) {
        return PlotPointQuery{row.text(0), row.text(1), row.text(2), row.optional_text(3)};
      },
      list_failed, is_english);
}

Result<std::optional<std::string>> fetch_plot_point_book_id(db::Connection& conn, const std::string& user_id,
                                                            const std::string& plot_point_id, bool is_english) {
  return db::query_first(
      conn, "SELECT book_id FROM book_plot_points WHERE author_id=?1 AND plot_point_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, plot_point_id); },
      [](db::RowReader& row) { return row.text(0); }, delete_failed, is_english);
}

Result<bool> delete_plot_point(db::Connection& conn, const std::string& user_id, const std::string& plot_point_id,
                               bool is_english) {
  auto changed = db::execute(
      conn, "DELETE FROM book_plot_points WHERE author_id=?1 AND plot_point_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, plot_point_id); }, delete_failed, is_english);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<bool> update_plot_point(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                               const std::string& plot_point_id, const std::string& encrypted_title,
                               const std::string& title_hash, const std::string& summary, std::int64_t last_update,
                               bool is_english) {
  auto changed = db::execute(
      conn,
      "UPDATE book_plot_points SET title=?1, hashed_title=?2, summary=?3, last_update=?4 WHERE author_id=?5 AND "
      "book_id=?6 AND plot_point_id=?7",
      [&](db::Statement& s) {
        s.bind(1, encrypted_title)
            .bind(2, title_hash)
            .bind(3, summary)
            .bind(4, last_update)
            .bind(5, user_id)
            .bind(6, book_id)
            .bind(7, plot_point_id);
      },
      update_failed, is_english);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<bool> plot_point_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              const std::string& plot_point_id, bool is_english) {
  auto row = db::query_first(
      conn, "SELECT 1 FROM book_plot_points WHERE author_id =?1 AND book_id =?2 AND plot_point_id =?3",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id).bind(3, plot_point_id); },
      [](db::RowReader&) { return true; }, exist_failed, is_english);
  if (!row) return fail(row.error());
  return row->has_value();
}

Result<std::vector<BookPlotPointsTable>> fetch_book_plot_points(db::Connection& conn, const std::string& user_id,
                                                                const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn, "SELECT " + std::string(row_columns) + " FROM book_plot_points WHERE author_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); }, read_row, list_failed, is_english);
}

Result<bool> insert_sync_plot_point(db::Connection& conn, const BookPlotPointsTable& row, bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_plot_points (plot_point_id, title, hashed_title, summary, linked_incident_id, author_id, "
      "book_id, last_update) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
      [&](db::Statement& s) {
        s.bind(1, row.plot_point_id)
            .bind(2, row.title)
            .bind(3, row.hashed_title)
            .bind(4, row.summary)
            .bind(5, row.linked_incident_id)
            .bind(6, row.author_id)
            .bind(7, row.book_id)
            .bind(8, row.last_update);
      },
      insert_sync_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<std::vector<SyncedPlotPointResult>> fetch_synced_plot_points(db::Connection& conn, const std::string& user_id,
                                                                    bool is_english) {
  return db::query_rows(
      conn, "SELECT plot_point_id, book_id, title, last_update FROM book_plot_points WHERE author_id = ?1",
      [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) {
        return SyncedPlotPointResult{row.text(0), row.text(1), row.text(2), row.integer(3)};
      },
      synced_failed, is_english);
}

Result<std::vector<BookPlotPointsTable>> fetch_complete_plot_point_by_id(db::Connection& conn,
                                                                         const std::string& plot_point_id,
                                                                         bool is_english) {
  return db::query_rows(
      conn, "SELECT " + std::string(row_columns) + " FROM book_plot_points WHERE plot_point_id = ?1",
      [&](db::Statement& s) { s.bind(1, plot_point_id); }, read_row, complete_failed, is_english);
}

}  // namespace domains::plotpoint::repo
