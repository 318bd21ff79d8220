// The guideline store: every statement on book_guide_line and
// book_ai_guide_line, one row each per (user, book). Texts are written and
// answered as given and held; the caller encrypts and decrypts. Failures
// are Internal with the operation's message pair; the one NotFound is the
// missing AI guideline of fetch_guide_line_ai.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/guideline/records.hpp"
#include "error/app_error.hpp"

namespace domains::guideline::repo {

// The writing guideline's texts as stored; empty when the book has none.
Result<std::vector<GuideLineQuery>> fetch_guide_line(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english);

// Whether a writing guideline row exists. Only a statement that cannot be
// prepared is an error; a failure while running answers false.
Result<bool> guide_line_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              bool is_english);

// Updates the row's ten texts from `texts` (its ids and time unused), or
// inserts it when none changed (absent texts as NULL).
// Two statements; callers that need them atomic run this in a transaction.
Result<bool> update_guide_line(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                               const GuideLineQuery& texts, std::int64_t last_update, bool is_english);

// As guide_line_exist, for the AI guideline.
Result<bool> ai_guide_line_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                 bool is_english);

// The AI guideline row; none is NotFound "AI guideline not found." /
// "Ligne directrice IA non trouvée.".
Result<GuideLineAIQuery> fetch_guide_line_ai(db::Connection& conn, const std::string& user_id,
                                             const std::string& book_id, bool is_english);

// Updates the row's switches and texts from `values` (its ids, tone and
// current_resume unused), or inserts it when none changed, with tone =
// atmosphere and current_resume = global_resume.
Result<bool> insert_ai_guide_line(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                  const GuideLineAIQuery& values, std::int64_t last_update, bool is_english);

// Plain inserts of rows received from the server; a row already present
// for the pair fails on the primary key.
Result<bool> insert_sync_guide_line(db::Connection& conn, const BookGuideLineTable& row, bool is_english);
Result<bool> insert_sync_ai_guide_line(db::Connection& conn, const BookAIGuideLineTable& row, bool is_english);

// (book, last update) of every guideline row of the user.
Result<std::vector<SyncedGuideLine>> fetch_synced_guide_line(db::Connection& conn, const std::string& user_id,
                                                             bool is_english);
Result<std::vector<SyncedGuideLine>> fetch_synced_ai_guide_line(db::Connection& conn, const std::string& user_id,
                                                                bool is_english);

// The whole row as stored, as a list of zero or one.
Result<std::vector<BookGuideLineTable>> fetch_book_guide_line_table(db::Connection& conn, const std::string& user_id,
                                                                    const std::string& book_id, bool is_english);
Result<std::vector<BookAIGuideLineTable>> fetch_book_ai_guide_line(db::Connection& conn, const std::string& user_id,
                                                                   const std::string& book_id, bool is_english);

}  // namespace domains::guideline::repo
