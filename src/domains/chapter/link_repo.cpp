#include "domains/chapter/link_repo.hpp"

#include <iostream>

#include "db/statements.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::repo {
namespace {

using error::MessagePair;

constexpr MessagePair verify_failed{"Unable to verify chapter information existence.",
                                    "Impossible de vérifier l'existence de l'information du chapitre."};
constexpr MessagePair already_linked{"Chapter is already linked.", "Le chapitre est déjà lié."};
constexpr MessagePair add_failed{"Unable to add chapter information.",
                                 "Impossible d'ajouter l'information du chapitre."};
constexpr MessagePair add_no_row{"Error linking chapter.", "Une erreur s'est produite pendant la liaison du chapitre."};
constexpr MessagePair delete_failed{"Unable to delete chapter information.",
                                    "Impossible de supprimer les informations du chapitre."};
constexpr MessagePair update_failed{"Unable to update chapter information.",
                                    "Impossible de mettre à jour les informations du chapitre."};
constexpr MessagePair insert_sync_failed{"Unable to insert chapter info.", "Impossible d'insérer les infos du chapitre."};
constexpr MessagePair synced_failed{"Unable to retrieve synced chapter infos.",
                                    "Impossible de récupérer les infos des chapitres synchronisés."};
constexpr MessagePair book_rows_failed{"Unable to retrieve chapter infos.",
                                       "Impossible de récupérer les infos des chapitres."};
constexpr MessagePair complete_failed{"Unable to retrieve complete chapter info.",
                                      "Impossible de récupérer les informations de chapitre complètes."};
constexpr MessagePair story_failed{"Unable to retrieve chapter story.", "Impossible de récupérer l'histoire du chapitre."};

constexpr std::string_view row_columns =
    "chapter_info_id, chapter_id, act_id, incident_id, plot_point_id, book_id, author_id, summary, goal, last_update";

BookChapterInfosTable read_row(db::RowReader& row) {
  return {row.text(0),          row.text(1),          row.optional_integer(2), row.optional_text(3),
          row.optional_text(4), row.text(5),          row.text(6),             row.optional_text(7),
          row.optional_text(8), row.integer(9)};
}

}  // namespace

Result<std::string> insert_chapter_information(db::Connection& conn, const std::string& chapter_info_id,
                                               const std::string& author_id, const std::string& chapter_id,
                                               std::int64_t act_id, const std::string& book_id,
                                               const std::optional<std::string>& plot_point_id,
                                               const std::optional<std::string>& incident_id, bool is_english) {
  // IS compares NULL with NULL as equal: an absent id matches only a NULL.
  auto existing = db::query_first(
      conn,
      "SELECT chapter_info_id FROM book_chapter_infos WHERE chapter_id=?1 AND act_id=?2 AND book_id=?3 AND "
      "plot_point_id IS ?4 AND incident_id IS ?5 AND author_id=?6",
      [&](db::Statement& s) {
        s.bind(1, chapter_id).bind(2, act_id).bind(3, book_id).bind(4, plot_point_id).bind(5, incident_id).bind(
            6, author_id);
      },
      [](db::RowReader& row) { return row.text(0); }, verify_failed, is_english);
  if (!existing) return fail(existing.error());
  if (*existing) return error::internal_failure(already_linked, is_english);

  auto inserted = db::execute(
      conn,
      "INSERT INTO book_chapter_infos (chapter_info_id, chapter_id, act_id, book_id, author_id, incident_id, "
      "plot_point_id, summary, goal, last_update) VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)",
      [&](db::Statement& s) {
        s.bind(1, chapter_info_id)
            .bind(2, chapter_id)
            .bind(3, act_id)
            .bind(4, book_id)
            .bind(5, author_id)
            .bind(6, incident_id)
            .bind(7, plot_point_id)
            .bind(8, "")
            .bind(9, "")
            .bind(10, helpers::timestamp_in_seconds());
      },
      add_failed, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return error::internal_failure(add_no_row, is_english);
  return chapter_info_id;
}

Result<std::optional<std::optional<std::string>>> fetch_chapter_info_book_id(db::Connection& conn,
                                                                             const std::string& author_id,
                                                                             const std::string& chapter_info_id,
                                                                             bool is_english) {
  return db::query_first(
      conn, "SELECT book_id FROM book_chapter_infos WHERE chapter_info_id=?1 AND author_id=?2",
      [&](db::Statement& s) { s.bind(1, chapter_info_id).bind(2, author_id); },
      [](db::RowReader& row) { return row.optional_text(0); }, delete_failed, is_english);
}

Result<bool> delete_chapter_information(db::Connection& conn, const std::string& author_id,
                                        const std::string& chapter_info_id, bool is_english) {
  auto changed = db::execute(
      conn, "DELETE FROM book_chapter_infos WHERE chapter_info_id=?1 AND author_id=?2",
      [&](db::Statement& s) { s.bind(1, chapter_info_id).bind(2, author_id); }, delete_failed, is_english);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<bool> update_chapter_infos(db::Connection& conn, const std::string& author_id, const std::string& chapter_id,
                                  std::int64_t act_id, const std::string& book_id,
                                  const std::optional<std::string>& incident_id,
                                  const std::optional<std::string>& plot_point_id, const std::string& summary,
                                  const std::optional<std::string>& goal, std::int64_t last_update, bool is_english) {
  std::string sql =
      "UPDATE book_chapter_infos SET summary=?1,goal=?2,last_update=?3 WHERE chapter_id = ?4 AND act_id = ?5 AND "
      "book_id = ?6";
  int next = 7;
  sql += incident_id ? " AND incident_id=?" + std::to_string(next++) : std::string(" AND incident_id IS NULL");
  sql += plot_point_id ? " AND plot_point_id=?" + std::to_string(next++) : std::string(" AND plot_point_id IS NULL");
  sql += " AND author_id=?" + std::to_string(next);
  auto changed = db::execute(
      conn, sql,
      [&](db::Statement& s) {
        s.bind(1, summary).bind(2, goal).bind(3, last_update).bind(4, chapter_id).bind(5, act_id).bind(6, book_id);
        int index = 7;
        if (incident_id) s.bind(index++, *incident_id);
        if (plot_point_id) s.bind(index++, *plot_point_id);
        s.bind(index, author_id);
      },
      update_failed, is_english);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

bool is_chapter_info_exist(db::Connection& conn, const std::string& author_id, const std::string& chapter_id) {
  auto statement = conn.prepare("SELECT 1 FROM book_chapter_infos WHERE chapter_id=?1 AND author_id=?2");
  if (!statement) {
    std::cerr << "DB Error: " << statement.error().user_message() << "\n";
    return false;
  }
  statement->bind(1, chapter_id).bind(2, author_id);
  auto row = statement->step();
  return row && *row;
}

Result<bool> insert_sync_chapter_info(db::Connection& conn, const BookChapterInfosTable& row, bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_chapter_infos (chapter_info_id, chapter_id, act_id, incident_id, plot_point_id, book_id, "
      "author_id, summary, goal, last_update) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
      [&](db::Statement& s) {
        s.bind(1, row.chapter_info_id)
            .bind(2, row.chapter_id)
            .bind(3, row.act_id)
            .bind(4, row.incident_id)
            .bind(5, row.plot_point_id)
            .bind(6, row.book_id)
            .bind(7, row.author_id)
            .bind(8, row.summary)
            .bind(9, row.goal)
            .bind(10, row.last_update);
      },
      insert_sync_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<std::vector<SyncedChapterInfoResult>> fetch_synced_chapter_infos(db::Connection& conn,
                                                                        const std::string& author_id,
                                                                        bool is_english) {
  return db::query_rows(
      conn, "SELECT chapter_info_id, chapter_id, book_id, last_update FROM book_chapter_infos WHERE author_id = ?1",
      [&](db::Statement& s) { s.bind(1, author_id); },
      [](db::RowReader& row) {
        return SyncedChapterInfoResult{row.text(0), row.optional_text(1), row.text(2), row.integer(3)};
      },
      synced_failed, is_english);
}

Result<std::vector<BookChapterInfosTable>> fetch_all_chapter_infos_by_book(db::Connection& conn,
                                                                           const std::string& author_id,
                                                                           const std::string& book_id,
                                                                           bool is_english) {
  return db::query_rows(
      conn, "SELECT " + std::string(row_columns) + " FROM book_chapter_infos WHERE author_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, author_id).bind(2, book_id); }, read_row, book_rows_failed, is_english);
}

Result<std::vector<BookChapterInfosTable>> fetch_complete_chapter_info_by_id(db::Connection& conn,
                                                                             const std::string& chapter_info_id,
                                                                             bool is_english) {
  return db::query_rows(
      conn, "SELECT " + std::string(row_columns) + " FROM book_chapter_infos WHERE chapter_info_id = ?1",
      [&](db::Statement& s) { s.bind(1, chapter_info_id); }, read_row, complete_failed, is_english);
}

ActChapterQuery read_act_chapter_query(db::RowReader& row) {
  return {row.text(0),          row.text(1),          row.text(2), row.integer(3), row.integer(4),
          row.optional_text(5), row.optional_text(6), row.text(7), row.text(8)};
}

Result<std::vector<ChapterStoryQueryResult>> fetch_chapter_story(db::Connection& conn, const std::string& author_id,
                                                                 const std::string& chapter_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT chapter_info_id, chapter.act_id, act_sum.summary, chapter.summary AS chapter_summary, chapter.goal AS "
      "chapter_goal, chapter.incident_id, incident.title AS incident_title, incident.summary AS incident_summary, "
      "chapter.plot_point_id, plot.title AS plot_title, plot.summary AS plot_summary FROM book_chapter_infos AS "
      "chapter LEFT JOIN book_incidents AS incident ON chapter.incident_id=incident.incident_id LEFT JOIN "
      "book_plot_points AS plot ON chapter.plot_point_id=plot.plot_point_id LEFT JOIN book_act_summaries AS act_sum "
      "ON act_sum.act_index=chapter.act_id AND chapter.book_id=act_sum.book_id WHERE chapter.chapter_id=?1 AND "
      "chapter.author_id=?2",
      [&](db::Statement& s) { s.bind(1, chapter_id).bind(2, author_id); },
      [](db::RowReader& row) {
        return ChapterStoryQueryResult{row.text(0),          row.integer(1),       row.text(2),
                                       row.text(3),          row.text(4),          row.optional_text(5),
                                       row.optional_text(6), row.optional_text(7), row.optional_text(8),
                                       row.optional_text(9), row.optional_text(10)};
      },
      story_failed, is_english);
}

}  // namespace domains::chapter::repo
