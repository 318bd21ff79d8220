/*
 * Runs every statement on book_act_summaries through the one-call helpers of db/statements. Each
 * function carries its own English/French message pair, so the caller sees that operation's text
 * while SQLite's text goes to standard error. Reads and the sync insert take their column lists
 * from the declared records. The hand-written insert and update bind their parameters by number.
 */
#include "domains/act/repo.hpp"

#include "db/statements.hpp"
#include "error/message_pair.hpp"

namespace domains::act::repo {
namespace {

using error::MessagePair;

// Each pair holds English then French text; the is_english flag passed to each call picks one.
constexpr MessagePair acts_failed{"Unable to retrieve acts.", "Impossible de récupérer les actes."};
constexpr MessagePair add_failed{"Unable to add act summary.", "Impossible d'ajouter le résumé de l'acte."};
constexpr MessagePair add_no_row{"Error adding act summary.", "Erreur lors de l'ajout du résumé de l'acte."};
constexpr MessagePair update_failed{"Unable to update act summary.",
                                    "Impossible de mettre à jour le résumé de l'acte."};
constexpr MessagePair exist_failed{"Unable to check act summary existence.",
                                   "Impossible de vérifier l'existence du résumé de l'acte."};
constexpr MessagePair insert_sync_failed{"Unable to insert act summary.", "Impossible d'insérer le résumé d'acte."};
constexpr MessagePair book_rows_failed{"Unable to retrieve act summaries.",
                                       "Impossible de récupérer les résumés des actes."};
constexpr MessagePair synced_failed{"Unable to retrieve synced act summaries.",
                                    "Impossible de récupérer les résumés d'actes synchronisés."};
constexpr MessagePair complete_failed{"Unable to retrieve complete act summary.",
                                      "Impossible de récupérer le résumé d'acte complet."};

}  // namespace

// The WHERE clause binds book_id to ?1 and user_id to ?2, matching the argument order. Swapping
// the two yields an empty list rather than a failure.
Result<std::vector<ActSummaryPair>> fetch_all_acts(db::Connection& conn, const std::string& user_id,
                                                   const std::string& book_id, bool is_english) {
  return db::select_rows<ActSummaryPair>(conn, db::select_from<ActSummaryPair>(" WHERE book_id=?1 AND user_id=?2"),
                                         acts_failed, is_english, book_id, user_id);
}

Result<std::string> insert_act_summary(db::Connection& conn, const std::string& act_sum_id,
                                       const std::string& user_id, const std::string& book_id, std::int64_t act_index,
                                       const std::string& summary, std::int64_t last_update, bool is_english) {
  // The columns are listed explicitly and bound ?1 to ?6 in that order. Here book_id comes before
  // user_id, unlike the function's parameter order.
  auto inserted = db::run(conn,
                          "INSERT INTO book_act_summaries (act_sum_id, book_id, user_id, act_index, summary, "
                          "last_update) VALUES (?1,?2,?3,?4,?5,?6)",
                          add_failed, is_english, act_sum_id, book_id, user_id, act_index, summary, last_update);
  if (!inserted) return fail(inserted.error());
  // A statement that succeeds yet changes no row gets add_no_row, a message distinct from
  // add_failed, instead of the id.
  if (*inserted == 0) return error::internal_failure(add_no_row, is_english);
  return act_sum_id;
}

Result<bool> update_act_summary(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                std::int64_t act_index, const std::string& summary, std::int64_t last_update,
                                bool is_english) {
  // The new values take ?1 and ?2, and the row filter takes ?3 to ?5. Every row matching user,
  // book and act index is rewritten, and the changed count decides the boolean.
  auto changed = db::run(
      conn, "UPDATE book_act_summaries SET summary=?1, last_update=?2 WHERE user_id=?3 AND book_id=?4 AND act_index=?5",
      update_failed, is_english, summary, last_update, user_id, book_id, act_index);
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

// Only existence matters, so SELECT 1 is stepped once and no column is read.
Result<bool> act_summarize_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                 std::int64_t act_index, bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM book_act_summaries WHERE user_id =?1 AND book_id =?2 AND act_index = ?3",
                        exist_failed, is_english, user_id, book_id, act_index);
}

// Unlike insert_act_summary, an insert that changes no row is not a failure here; it answers
// false.
Result<bool> insert_sync_act_summary(db::Connection& conn, const BookActSummariesTable& row, bool is_english) {
  auto inserted = db::insert_row(conn, row, insert_sync_failed, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

// Returns whole rows of one book, the set the exchange gather step reads. Here the filter binds
// user before book.
Result<std::vector<BookActSummariesTable>> fetch_book_act_summaries(db::Connection& conn, const std::string& user_id,
                                                                    const std::string& book_id, bool is_english) {
  return db::select_rows<BookActSummariesTable>(
      conn, db::select_from<BookActSummariesTable>(" WHERE user_id=?1 AND book_id=?2"), book_rows_failed, is_english,
      user_id, book_id);
}

// There is no book filter, so the rows span every book of the user, and only id, book and
// last_update are read.
Result<std::vector<SyncedActSummaryResult>> fetch_synced_act_summaries(db::Connection& conn,
                                                                       const std::string& user_id, bool is_english) {
  return db::select_rows<SyncedActSummaryResult>(
      conn, db::select_from<SyncedActSummaryResult>(" WHERE user_id = ?1"), synced_failed, is_english, user_id);
}

Result<std::vector<BookActSummariesTable>> fetch_complete_act_summary_by_id(db::Connection& conn,
                                                                            const std::string& act_sum_id,
                                                                            bool is_english) {
  // Filters by id alone, so the row comes back whichever user owns it. An unknown id gives an
  // empty list, not NotFound.
  return db::select_rows<BookActSummariesTable>(
      conn, db::select_from<BookActSummariesTable>(" WHERE act_sum_id = ?1"), complete_failed, is_english, act_sum_id);
}

}  // namespace domains::act::repo
