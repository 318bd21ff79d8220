/*
 * Holds the statements on the chapter link table book_chapter_infos: adding a link after a
 * duplicate check, looking one up and deleting it, updating its texts by plan position, and
 * reading rows for sync, exchange and the chapter story. Every read or change of existing rows is
 * limited to the given author, except fetch_complete_chapter_info_by_id. Failures carry a fixed
 * English/French message pair, chosen by is_english.
 */
#include "domains/chapter/link_repo.hpp"

#include "db/statement_outcomes.hpp"
#include "db/statements.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::repo {
namespace {

using error::MessagePair;
using db::unreported;

// Shared by the book id lookup and the delete, because both serve the removal command.
constexpr MessagePair delete_failed{"Unable to delete chapter information.",
                                    "Impossible de supprimer les informations du chapitre."};

}  // namespace

Result<std::string> insert_chapter_information(db::Connection& conn, const std::string& chapter_info_id,
                                               const std::string& author_id, const std::string& chapter_id,
                                               std::int64_t act_id, const std::string& book_id,
                                               const std::optional<std::string>& plot_point_id,
                                               const std::optional<std::string>& incident_id, bool is_english) {
  // IS compares NULL with NULL as equal: an absent id matches only a NULL.
  auto taken = db::select_any(conn,
                              "SELECT chapter_info_id FROM book_chapter_infos WHERE chapter_id=?1 AND act_id=?2 AND "
                              "book_id=?3 AND plot_point_id IS ?4 AND incident_id IS ?5 AND author_id=?6",
                              {"Unable to verify chapter information existence.",
                               "Impossible de vérifier l'existence de l'information du chapitre."},
                              is_english, chapter_id, act_id, book_id, plot_point_id, incident_id, author_id);
  if (!taken) return fail(taken.error());
  // A row with the same chapter, act, book, plan place and author is refused as a duplicate; the
  // caller runs this check and the insert in one transaction.
  if (*taken) return error::internal_failure({"Chapter is already linked.", "Le chapitre est déjà lié."}, is_english);

  // A new link starts with empty summary and goal texts and the current time in seconds;
  // inserted_id yields chapter_info_id when the insert succeeds.
  return db::inserted_id(
      db::run(conn,
              "INSERT INTO book_chapter_infos (chapter_info_id, chapter_id, act_id, book_id, author_id, "
              "incident_id, plot_point_id, summary, goal, last_update) VALUES "
              "(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10)",
              {"Unable to add chapter information.", "Impossible d'ajouter l'information du chapitre."}, is_english,
              chapter_info_id, chapter_id, act_id, book_id, author_id, incident_id, plot_point_id, std::string(),
              std::string(), helpers::timestamp_in_seconds()),
      chapter_info_id, {"Error linking chapter.", "Une erreur s'est produite pendant la liaison du chapitre."},
      is_english);
}

Result<std::optional<std::optional<std::string>>> fetch_chapter_info_book_id(db::Connection& conn,
                                                                             const std::string& author_id,
                                                                             const std::string& chapter_info_id,
                                                                             bool is_english) {
  // The outer optional is empty when no row matches; the inner one is empty when the row's book_id
  // is NULL.
  return db::select_value<std::optional<std::string>>(
      conn, "SELECT book_id FROM book_chapter_infos WHERE chapter_info_id=?1 AND author_id=?2", delete_failed,
      is_english, chapter_info_id, author_id);
}

Result<bool> delete_chapter_information(db::Connection& conn, const std::string& author_id,
                                        const std::string& chapter_info_id, bool is_english) {
  // changed_rows turns the statement outcome into whether a row was removed, so an id that belongs
  // to another author gives false.
  return db::changed_rows(db::run(conn, "DELETE FROM book_chapter_infos WHERE chapter_info_id=?1 AND author_id=?2",
                                  delete_failed, is_english, chapter_info_id, author_id));
}

Result<bool> update_chapter_infos(db::Connection& conn, const std::string& author_id, const std::string& chapter_id,
                                  std::int64_t act_id, const std::string& book_id,
                                  const std::optional<std::string>& incident_id,
                                  const std::optional<std::string>& plot_point_id, const std::string& summary,
                                  const std::optional<std::string>& goal, std::int64_t last_update, bool is_english) {
  // The place's conditions follow the book's: an absent incident or plot
  // point is IS NULL, a given one takes the next parameter number.
  const std::string sql =
      "UPDATE book_chapter_infos SET summary=?1,goal=?2,last_update=?3 WHERE chapter_id = ?4 AND act_id = ?5 AND "
      "book_id = ?6";
  // The six fixed values fill ?1 to ?6 and place_values follow from ?7. Example: with both ids
  // given, the incident takes ?7, the plot point ?8 and the author ?9; with neither given, the
  // author takes ?7.
  const auto run = [&](const std::string& place, const auto&... place_values) -> Result<bool> {
    return db::changed_rows(
        db::run(conn, sql + place,
                {"Unable to update chapter information.", "Impossible de mettre à jour les informations du chapitre."},
                is_english, summary, goal, last_update, chapter_id, act_id, book_id, place_values...));
  };
  // A given id is compared with = rather than IS, so it never matches a NULL column; the four
  // branches cover every pairing of present and absent ids.
  if (incident_id && plot_point_id) {
    return run(" AND incident_id=?7 AND plot_point_id=?8 AND author_id=?9", *incident_id, *plot_point_id, author_id);
  }
  if (incident_id)
    return run(" AND incident_id=?7 AND plot_point_id IS NULL AND author_id=?8", *incident_id, author_id);
  if (plot_point_id) {
    return run(" AND incident_id IS NULL AND plot_point_id=?7 AND author_id=?8", *plot_point_id, author_id);
  }
  return run(" AND incident_id IS NULL AND plot_point_id IS NULL AND author_id=?7", author_id);
}

// True for any link of the chapter by this author, whatever its act or plan place.
bool is_chapter_info_exist(db::Connection& conn, const std::string& author_id, const std::string& chapter_id) {
  // Failures are printed by the statement helpers and read as "no link".
  return db::select_any(conn, "SELECT 1 FROM book_chapter_infos WHERE chapter_id=?1 AND author_id=?2", unreported,
                        false, chapter_id, author_id)
      .value_or(false);
}

// Inserts the received row whole, author and last_update included; the chapter info exchange uses
// it as its sealed store.
Result<bool> insert_sync_chapter_info(db::Connection& conn, const BookChapterInfosTable& row, bool is_english) {
  return db::changed_rows(db::insert_row(
      conn, row, {"Unable to insert chapter info.", "Impossible d'insérer les infos du chapitre."}, is_english));
}

Result<std::vector<SyncedChapterInfoResult>> fetch_synced_chapter_infos(db::Connection& conn,
                                                                        const std::string& author_id, bool is_english) {
  // Reads only the partial columns, across all of the author's books.
  return db::select_rows<SyncedChapterInfoResult>(
      conn, db::select_from<SyncedChapterInfoResult>(" WHERE author_id = ?1"),
      {"Unable to retrieve synced chapter infos.", "Impossible de récupérer les infos des chapitres synchronisés."},
      is_english, author_id);
}

Result<std::vector<BookChapterInfosTable>> fetch_all_chapter_infos_by_book(db::Connection& conn,
                                                                           const std::string& author_id,
                                                                           const std::string& book_id,
                                                                           bool is_english) {
  // The whole rows of one book for this author; the chapter info exchange gathers from this list.
  return db::select_rows<BookChapterInfosTable>(
      conn, db::select_from<BookChapterInfosTable>(" WHERE author_id=?1 AND book_id=?2"),
      {"Unable to retrieve chapter infos.", "Impossible de récupérer les infos des chapitres."}, is_english, author_id,
      book_id);
}

Result<std::vector<BookChapterInfosTable>> fetch_complete_chapter_info_by_id(db::Connection& conn,
                                                                             const std::string& chapter_info_id,
                                                                             bool is_english) {
  // Not limited to an author; an unknown id gives an empty list.
  return db::select_rows<BookChapterInfosTable>(
      conn, db::select_from<BookChapterInfosTable>(" WHERE chapter_info_id = ?1"),
      {"Unable to retrieve complete chapter info.", "Impossible de récupérer les informations de chapitre complètes."},
      is_english, chapter_info_id);
}

Result<std::vector<ChapterStoryQueryResult>> fetch_chapter_story(db::Connection& conn, const std::string& author_id,
                                                                 const std::string& chapter_id, bool is_english) {
  // The LEFT JOINs keep every link of the chapter, with NULL titles and summaries where it names
  // no incident, plot point or act summary; the act summary is matched on its act index and the
  // link's book. ?1 is the chapter and ?2 the author.
  return db::select_rows<ChapterStoryQueryResult>(
      conn,
      "SELECT chapter_info_id, chapter.act_id, act_sum.summary, chapter.summary AS chapter_summary, chapter.goal AS "
      "chapter_goal, chapter.incident_id, incident.title AS incident_title, incident.summary AS incident_summary, "
      "chapter.plot_point_id, plot.title AS plot_title, plot.summary AS plot_summary FROM book_chapter_infos AS "
      "chapter LEFT JOIN book_incidents AS incident ON chapter.incident_id=incident.incident_id LEFT JOIN "
      "book_plot_points AS plot ON chapter.plot_point_id=plot.plot_point_id LEFT JOIN book_act_summaries AS act_sum "
      "ON act_sum.act_index=chapter.act_id AND chapter.book_id=act_sum.book_id WHERE chapter.chapter_id=?1 AND "
      "chapter.author_id=?2",
      {"Unable to retrieve chapter story.", "Impossible de récupérer l'histoire du chapitre."}, is_english, chapter_id,
      author_id);
}

}  // namespace domains::chapter::repo
