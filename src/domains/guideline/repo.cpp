#include "domains/guideline/repo.hpp"

#include "db/statements.hpp"

namespace domains::guideline::repo {
namespace {

using error::AppError;
using error::MessagePair;

constexpr MessagePair fetch_pair{"Unable to retrieve guideline.", "Impossible de récupérer la ligne directrice."};
constexpr MessagePair exist_pair{"Unable to check guideline existence.",
                          "Impossible de vérifier l'existence de la ligne directrice."};
constexpr MessagePair update_pair{"Unable to update guideline.", "Impossible de mettre à jour la ligne directrice."};
constexpr MessagePair ai_exist_pair{"Unable to check AI guideline existence.",
                             "Impossible de vérifier l'existence de la ligne directrice IA."};
constexpr MessagePair ai_fetch_pair{"Unable to retrieve AI guideline.", "Impossible de récupérer la ligne directrice IA."};
constexpr MessagePair ai_insert_pair{"Unable to insert AI guideline.", "Impossible d'insérer la ligne directrice IA."};
constexpr MessagePair sync_insert_pair{"Unable to insert guideline.", "Impossible d'insérer la ligne directrice."};
constexpr MessagePair synced_pair{"Unable to retrieve synced guidelines.",
                           "Impossible de récupérer les lignes directrices synchronisées."};
constexpr MessagePair ai_synced_pair{"Unable to retrieve synced AI guidelines.",
                              "Impossible de récupérer les lignes directrices IA synchronisées."};

// "SELECT 1 ..." of (user, book): a first row is true; anything but a
// failed prepare that keeps it from coming is false.
Result<bool> row_exists(db::Connection& conn, const char* sql, const std::string& user_id,
                        const std::string& book_id, const MessagePair& pair, bool is_english) {
  auto statement = conn.prepare(sql);
  if (!statement) return error::internal_failure(pair, is_english);
  statement->bind(1, user_id).bind(2, book_id);
  auto stepped = statement->step();
  return stepped && *stepped;
}

Result<std::vector<SyncedGuideLine>> synced(db::Connection& conn, const char* sql, const std::string& user_id,
                                            const MessagePair& pair, bool is_english) {
  return db::query_rows(
      conn, sql, [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) { return SyncedGuideLine{row.text(0), row.integer(1)}; }, pair, is_english);
}

}  // namespace

Result<std::vector<GuideLineQuery>> fetch_guide_line(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT tone, atmosphere, writing_style, themes, symbolism, motifs, narrative_voice, pacing, "
      "intended_audience, key_messages FROM book_guide_line WHERE book_id=?1 AND user_id=?2",
      [&](db::Statement& s) { s.bind(1, book_id).bind(2, user_id); },
      [](db::RowReader& row) {
        return GuideLineQuery{row.optional_text(0), row.optional_text(1), row.optional_text(2),
                              row.optional_text(3), row.optional_text(4), row.optional_text(5),
                              row.optional_text(6), row.optional_text(7), row.optional_text(8),
                              row.optional_text(9)};
      },
      fetch_pair, is_english);
}

Result<bool> guide_line_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              bool is_english) {
  return row_exists(conn, "SELECT 1 FROM book_guide_line WHERE user_id=?1 AND book_id=?2", user_id, book_id,
                    exist_pair, is_english);
}

Result<bool> update_guide_line(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                               const GuideLineQuery& texts, std::int64_t last_update, bool is_english) {
  auto updated = db::execute(
      conn,
      "UPDATE book_guide_line SET tone=?1, atmosphere=?2, writing_style=?3, themes=?4, symbolism=?5, motifs=?6, "
      "narrative_voice=?7, pacing=?8, intended_audience=?9, key_messages=?10, last_update=?11 "
      "WHERE user_id=?12 AND book_id=?13",
      [&](db::Statement& s) {
        s.bind(1, texts.tone)
            .bind(2, texts.atmosphere)
            .bind(3, texts.writing_style)
            .bind(4, texts.themes)
            .bind(5, texts.symbolism)
            .bind(6, texts.motifs)
            .bind(7, texts.narrative_voice)
            .bind(8, texts.pacing)
            .bind(9, texts.intended_audience)
            .bind(10, texts.key_messages)
            .bind(11, last_update)
            .bind(12, user_id)
            .bind(13, book_id);
      },
      update_pair, is_english);
  if (!updated) return fail(updated.error());
  if (*updated > 0) return true;

  auto inserted = db::execute(
      conn,
      "INSERT INTO book_guide_line (user_id, book_id, tone, atmosphere, writing_style, themes, symbolism, motifs, "
      "narrative_voice, pacing, intended_audience, key_messages, last_update) "
      "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13)",
      [&](db::Statement& s) {
        s.bind(1, user_id)
            .bind(2, book_id)
            .bind(3, texts.tone)
            .bind(4, texts.atmosphere)
            .bind(5, texts.writing_style)
            .bind(6, texts.themes)
            .bind(7, texts.symbolism)
            .bind(8, texts.motifs)
            .bind(9, texts.narrative_voice)
            .bind(10, texts.pacing)
            .bind(11, texts.intended_audience)
            .bind(12, texts.key_messages)
            .bind(13, last_update);
      },
      update_pair, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<bool> ai_guide_line_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                 bool is_english) {
  return row_exists(conn, "SELECT 1 FROM book_ai_guide_line WHERE user_id=?1 AND book_id=?2", user_id, book_id,
                    ai_exist_pair, is_english);
}

Result<GuideLineAIQuery> fetch_guide_line_ai(db::Connection& conn, const std::string& user_id,
                                             const std::string& book_id, bool is_english) {
  auto query = db::query_first(
      conn,
      "SELECT narrative_type, dialogue_type, global_resume, atmosphere, verbe_tense, langue, themes, current_resume "
      "FROM book_ai_guide_line WHERE user_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [&](db::RowReader& row) {
        GuideLineAIQuery read;
        read.user_id = user_id;
        read.book_id = book_id;
        read.narrative_type = row.optional_integer(0);
        read.dialogue_type = row.optional_integer(1);
        read.global_resume = row.optional_text(2);
        read.atmosphere = row.optional_text(3);
        read.verbe_tense = row.optional_integer(4);
        read.langue = row.optional_integer(5);
        read.themes = row.optional_text(6);
        read.current_resume = row.optional_text(7);
        return read;
      },
      ai_fetch_pair, is_english);
  if (!query) return fail(query.error());
  if (!*query) {
    return fail(AppError::not_found(
        error::pick(is_english, "AI guideline not found.", "Ligne directrice IA non trouvée.")));
  }
  return std::move(**query);
}

Result<bool> insert_ai_guide_line(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                  const AIGuideLineValues& values, std::int64_t last_update, bool is_english) {
  auto updated = db::execute(
      conn,
      "UPDATE book_ai_guide_line SET narrative_type=?1, dialogue_type=?2, global_resume=?3, atmosphere=?4, "
      "verbe_tense=?5, langue=?6, themes=?7, last_update=?8 WHERE user_id=?9 AND book_id=?10",
      [&](db::Statement& s) {
        s.bind(1, values.narrative_type)
            .bind(2, values.dialogue_type)
            .bind(3, values.global_resume)
            .bind(4, values.atmosphere)
            .bind(5, values.verbe_tense)
            .bind(6, values.langue)
            .bind(7, values.themes)
            .bind(8, last_update)
            .bind(9, user_id)
            .bind(10, book_id);
      },
      ai_insert_pair, is_english);
  if (!updated) return fail(updated.error());
  if (*updated > 0) return true;

  auto inserted = db::execute(
      conn,
      "INSERT INTO book_ai_guide_line (user_id, book_id, global_resume, themes, verbe_tense, narrative_type, "
      "langue, dialogue_type, tone, atmosphere, current_resume, last_update) "
      "VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12)",
      [&](db::Statement& s) {
        s.bind(1, user_id)
            .bind(2, book_id)
            .bind(3, values.global_resume)
            .bind(4, values.themes)
            .bind(5, values.verbe_tense)
            .bind(6, values.narrative_type)
            .bind(7, values.langue)
            .bind(8, values.dialogue_type)
            .bind(9, values.atmosphere)
            .bind(10, values.atmosphere)
            .bind(11, values.global_resume)
            .bind(12, last_update);
      },
      ai_insert_pair, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<bool> insert_sync_guide_line(db::Connection& conn, const BookGuideLineTable& row, bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_guide_line (user_id, book_id, tone, atmosphere, writing_style, themes, symbolism, motifs, "
      "narrative_voice, pacing, intended_audience, key_messages, last_update) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)",
      [&](db::Statement& s) {
        s.bind(1, row.user_id)
            .bind(2, row.book_id)
            .bind(3, row.tone)
            .bind(4, row.atmosphere)
            .bind(5, row.writing_style)
            .bind(6, row.themes)
            .bind(7, row.symbolism)
            .bind(8, row.motifs)
            .bind(9, row.narrative_voice)
            .bind(10, row.pacing)
            .bind(11, row.intended_audience)
            .bind(12, row.key_messages)
            .bind(13, row.last_update);
      },
      sync_insert_pair, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<bool> insert_sync_ai_guide_line(db::Connection& conn, const BookAIGuideLineTable& row, bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_ai_guide_line (user_id, book_id, global_resume, themes, verbe_tense, narrative_type, "
      "langue, dialogue_type, tone, atmosphere, current_resume, last_update) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
      [&](db::Statement& s) {
        s.bind(1, row.user_id)
            .bind(2, row.book_id)
            .bind(3, row.global_resume)
            .bind(4, row.themes)
            .bind(5, row.verbe_tense)
            .bind(6, row.narrative_type)
            .bind(7, row.langue)
            .bind(8, row.dialogue_type)
            .bind(9, row.tone)
            .bind(10, row.atmosphere)
            .bind(11, row.current_resume)
            .bind(12, row.last_update);
      },
      ai_insert_pair, is_english);
  if (!inserted) return fail(inserted.error());
  return *inserted > 0;
}

Result<std::vector<SyncedGuideLine>> fetch_synced_guide_line(db::Connection& conn, const std::string& user_id,
                                                             bool is_english) {
  return synced(conn, "SELECT book_id, last_update FROM book_guide_line WHERE user_id = ?1", user_id, synced_pair,
                is_english);
}

Result<std::vector<SyncedGuideLine>> fetch_synced_ai_guide_line(db::Connection& conn, const std::string& user_id,
                                                                bool is_english) {
  return synced(conn, "SELECT book_id, last_update FROM book_ai_guide_line WHERE user_id = ?1", user_id,
                ai_synced_pair, is_english);
}

Result<std::vector<BookGuideLineTable>> fetch_book_guide_line_table(db::Connection& conn, const std::string& user_id,
                                                                    const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT user_id, book_id, tone, atmosphere, writing_style, themes, symbolism, motifs, narrative_voice, pacing, "
      "intended_audience, key_messages, last_update FROM book_guide_line WHERE user_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [](db::RowReader& row) {
        return BookGuideLineTable{row.text(0),          row.text(1),           row.optional_text(2),
                                  row.optional_text(3), row.optional_text(4),  row.optional_text(5),
                                  row.optional_text(6), row.optional_text(7),  row.optional_text(8),
                                  row.optional_text(9), row.optional_text(10), row.optional_text(11),
                                  row.integer(12)};
      },
      fetch_pair, is_english);
}

Result<std::vector<BookAIGuideLineTable>> fetch_book_ai_guide_line(db::Connection& conn, const std::string& user_id,
                                                                   const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT user_id, book_id, global_resume, themes, verbe_tense, narrative_type, langue, dialogue_type, tone, "
      "atmosphere, current_resume, last_update FROM book_ai_guide_line WHERE user_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); },
      [](db::RowReader& row) {
        return BookAIGuideLineTable{row.text(0),          row.text(1),          row.optional_text(2),
                                    row.optional_text(3), row.optional_integer(4), row.optional_integer(5),
                                    row.optional_integer(6), row.optional_integer(7), row.optional_text(8),
                                    row.optional_text(9), row.optional_text(10), row.integer(11)};
      },
      ai_fetch_pair, is_english);
}

}  // namespace domains::guideline::repo
