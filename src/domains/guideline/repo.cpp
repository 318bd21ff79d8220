/*
 * Runs every SQL statement on the two guideline tables and turns each outcome into a Result
 * carrying that operation's English or French message, chosen by is_english. Reads build their
 * SELECT with db::select_from plus a WHERE suffix and go through db::select_rows, or
 * db::select_first for the single AI row. Each write first tries an UPDATE through db::run and
 * passes its outcome, together with a lambda that builds and inserts a complete table row, to
 * db::updated_or_inserted. Both existence checks share row_exists, and the sync inserts write rows
 * received whole.
 */
#include "domains/guideline/repo.hpp"

#include "db/statement_outcomes.hpp"
#include "db/statements.hpp"

namespace domains::guideline::repo {
namespace {

using error::MessagePair;

// Shared by fetch_guide_line and fetch_book_guide_line_table, so both reads of the writing
// guideline report the same message.
constexpr MessagePair fetch_pair{"Unable to retrieve guideline.", "Impossible de récupérer la ligne directrice."};
// Used for both the UPDATE and the fallback insert in update_guide_line, so the caller sees one
// message whichever statement fails.
constexpr MessagePair update_pair{"Unable to update guideline.", "Impossible de mettre à jour la ligne directrice."};
// Shared by fetch_guide_line_ai and fetch_book_ai_guide_line for failures of the query itself, as
// distinct from a missing row.
constexpr MessagePair ai_fetch_pair{"Unable to retrieve AI guideline.",
                                    "Impossible de récupérer la ligne directrice IA."};
// Shared by both statements of insert_ai_guide_line and by insert_sync_ai_guide_line.
constexpr MessagePair ai_insert_pair{"Unable to insert AI guideline.", "Impossible d'insérer la ligne directrice IA."};

// "SELECT 1 ..." of (user, book): a first row is true; anything but a
// failed prepare that keeps it from coming is false.
Result<bool> row_exists(db::Connection& conn, const char* sql, const std::string& user_id, const std::string& book_id,
                        const MessagePair& pair, bool is_english) {
  auto statement = conn.prepare(sql);
  if (!statement) {
    db::print_db_error(statement.error());
    // The prepare error is printed before it is replaced by the generic internal failure, so its
    // detail appears only in that output.
    return error::internal_failure(pair, is_english);
  }
  // Binds user then book to ?1 and ?2, so every SQL passed here must name user_id first and
  // book_id second, as both callers do.
  db::bind_values(*statement, user_id, book_id);
  auto stepped = statement->step();
  return stepped && *stepped;
}

}  // namespace

Result<std::vector<GuideLineQuery>> fetch_guide_line(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english) {
  // This WHERE names book_id as ?1 and user_id as ?2, so the arguments go book first, then user,
  // unlike the other reads in this file.
  return db::select_rows<GuideLineQuery>(conn, db::select_from<GuideLineQuery>(" WHERE book_id=?1 AND user_id=?2"),
                                         fetch_pair, is_english, book_id, user_id);
}

Result<bool> guide_line_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              bool is_english) {
  return row_exists(
      conn, "SELECT 1 FROM book_guide_line WHERE user_id=?1 AND book_id=?2", user_id, book_id,
      {"Unable to check guideline existence.", "Impossible de vérifier l'existence de la ligne directrice."},
      is_english);
}

Result<bool> update_guide_line(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                               const GuideLineQuery& texts, std::int64_t last_update, bool is_english) {
  // The UPDATE binds the ten texts to ?1 through ?10, last_update to ?11, user to ?12 and book to
  // ?13; the argument list must keep exactly that order.
  return db::updated_or_inserted(
      db::run(conn,
              "UPDATE book_guide_line SET tone=?1, atmosphere=?2, writing_style=?3, themes=?4, "
              "symbolism=?5, motifs=?6, narrative_voice=?7, pacing=?8, intended_audience=?9, "
              "key_messages=?10, last_update=?11 WHERE user_id=?12 AND book_id=?13",
              update_pair, is_english, texts.tone, texts.atmosphere, texts.writing_style, texts.themes, texts.symbolism,
              texts.motifs, texts.narrative_voice, texts.pacing, texts.intended_audience, texts.key_messages,
              last_update, user_id, book_id),
      [&] {
        // Converts the ten texts into a table row, then sets the key and time, so the inserted row
        // holds the same values the UPDATE would have written.
        BookGuideLineTable row = texts;
        row.user_id = user_id;
        row.book_id = book_id;
        row.last_update = last_update;
        return db::insert_row(conn, row, update_pair, is_english);
      });
}

Result<bool> ai_guide_line_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                 bool is_english) {
  return row_exists(
      conn, "SELECT 1 FROM book_ai_guide_line WHERE user_id=?1 AND book_id=?2", user_id, book_id,
      {"Unable to check AI guideline existence.", "Impossible de vérifier l'existence de la ligne directrice IA."},
      is_english);
}

Result<GuideLineAIQuery> fetch_guide_line_ai(db::Connection& conn, const std::string& user_id,
                                             const std::string& book_id, bool is_english) {
  // The query failing keeps ai_fetch_pair; db::found turns a missing first row into the error
  // built from the 'not found' pair, which the service tells apart by its kind.
  return db::found(
      db::select_first<GuideLineAIQuery>(conn, db::select_from<GuideLineAIQuery>(" WHERE user_id=?1 AND book_id=?2"),
                                         ai_fetch_pair, is_english, user_id, book_id),
      {"AI guideline not found.", "Ligne directrice IA non trouvée."}, is_english);
}

Result<bool> insert_ai_guide_line(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                  const GuideLineAIQuery& values, std::int64_t last_update, bool is_english) {
  // The UPDATE sets neither tone nor current_resume, so an existing row keeps its own values for
  // them; only the insert below gives them a first value.
  return db::updated_or_inserted(
      db::run(conn,
              "UPDATE book_ai_guide_line SET narrative_type=?1, dialogue_type=?2, global_resume=?3, "
              "atmosphere=?4, verbe_tense=?5, langue=?6, themes=?7, last_update=?8 "
              "WHERE user_id=?9 AND book_id=?10",
              ai_insert_pair, is_english, values.narrative_type, values.dialogue_type, values.global_resume,
              values.atmosphere, values.verbe_tense, values.langue, values.themes, last_update, user_id, book_id),
      [&] {
        // Built field by field rather than converted from values, because the insert must also
        // fill tone and current_resume, which the update leaves alone.
        BookAIGuideLineTable row;
        row.user_id = user_id;
        row.book_id = book_id;
        row.global_resume = values.global_resume;
        row.themes = values.themes;
        row.verbe_tense = values.verbe_tense;
        row.narrative_type = values.narrative_type;
        row.langue = values.langue;
        row.dialogue_type = values.dialogue_type;
        row.tone = values.atmosphere;  // first written as a copy of the atmosphere
        row.atmosphere = values.atmosphere;
        row.current_resume = values.global_resume;  // first written as a copy of the summary
        row.last_update = last_update;
        return db::insert_row(conn, row, ai_insert_pair, is_english);
      });
}

Result<bool> insert_sync_guide_line(db::Connection& conn, const BookGuideLineTable& row, bool is_english) {
  // db::changed_rows maps the insert's outcome to the bool answer; the error pair is given inline
  // because no other statement shares it.
  return db::changed_rows(db::insert_row(
      conn, row, {"Unable to insert guideline.", "Impossible d'insérer la ligne directrice."}, is_english));
}

Result<bool> insert_sync_ai_guide_line(db::Connection& conn, const BookAIGuideLineTable& row, bool is_english) {
  return db::changed_rows(db::insert_row(conn, row, ai_insert_pair, is_english));
}

Result<std::vector<SyncedGuideLine>> fetch_synced_guide_line(db::Connection& conn, const std::string& user_id,
                                                             bool is_english) {
  // Lists every book of the user that has a writing guideline, each with its last_update.
  return db::select_rows<SyncedGuideLine>(
      conn, db::select_from<SyncedGuideLine>(" WHERE user_id = ?1"),
      {"Unable to retrieve synced guidelines.", "Impossible de récupérer les lignes directrices synchronisées."},
      is_english, user_id);
}

Result<std::vector<SyncedGuideLine>> fetch_synced_ai_guide_line(db::Connection& conn, const std::string& user_id,
                                                                bool is_english) {
  // Shares the SyncedGuideLine record with the writing guideline list, so the SQL names
  // book_ai_guide_line and the two columns by hand instead of using select_from.
  return db::select_rows<SyncedGuideLine>(
      conn, "SELECT book_id, last_update FROM book_ai_guide_line WHERE user_id = ?1",
      {"Unable to retrieve synced AI guidelines.", "Impossible de récupérer les lignes directrices IA synchronisées."},
      is_english, user_id);
}

Result<std::vector<BookGuideLineTable>> fetch_book_guide_line_table(db::Connection& conn, const std::string& user_id,
                                                                    const std::string& book_id, bool is_english) {
  // Binds user then book to ?1 and ?2; the list holds the row's every column, with no decryption.
  return db::select_rows<BookGuideLineTable>(conn,
                                             db::select_from<BookGuideLineTable>(" WHERE user_id=?1 AND book_id=?2"),
                                             fetch_pair, is_english, user_id, book_id);
}

Result<std::vector<BookAIGuideLineTable>> fetch_book_ai_guide_line(db::Connection& conn, const std::string& user_id,
                                                                   const std::string& book_id, bool is_english) {
  // Same shape as fetch_book_guide_line_table, for the AI table, reported with ai_fetch_pair.
  return db::select_rows<BookAIGuideLineTable>(
      conn, db::select_from<BookAIGuideLineTable>(" WHERE user_id=?1 AND book_id=?2"), ai_fetch_pair, is_english,
      user_id, book_id);
}

}  // namespace domains::guideline::repo
