#include "domains/guideline/service.hpp"

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/stored_text.hpp"
#include "domains/guideline/repo.hpp"
#include "helpers/ids.hpp"

namespace domains::guideline::service {
namespace {

using crypto::stored_text::decrypt_unless_empty;
using crypto::stored_text::encrypt_unless_empty;

// A text of the writing guideline in stored form: not given is the empty
// text; given (even empty) is encrypted.
Result<std::optional<std::string>> stored_guideline_text(const std::optional<std::string>& plain,
                                                         const std::string& key) {
  if (!plain) return std::optional<std::string>(std::string());
  auto encrypted = crypto::encryption::encrypt_data_with_user_key(*plain, key);
  if (!encrypted) return fail(encrypted.error());
  return std::optional<std::string>(std::move(*encrypted));
}

}  // namespace

Result<std::optional<GuideLineProps>> get_guide_line(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english) {
  auto rows = repo::fetch_guide_line(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  if (rows->empty()) return std::optional<GuideLineProps>();
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  const GuideLineQuery& row = rows->front();
  const std::optional<std::string>* stored[] = {&row.tone,     &row.atmosphere,      &row.writing_style,
                                                &row.themes,   &row.symbolism,       &row.motifs,
                                                &row.narrative_voice, &row.pacing, &row.intended_audience,
                                                &row.key_messages};
  GuideLineProps props;
  std::string* plain[] = {&props.tone,     &props.atmosphere,     &props.writingStyle,
                          &props.themes,   &props.symbolism,      &props.motifs,
                          &props.narrativeVoice, &props.pacing, &props.intendedAudience,
                          &props.keyMessages};
  for (std::size_t i = 0; i < std::size(stored); ++i) {
    auto text = decrypt_unless_empty(*stored[i], *key);
    if (!text) return fail(text.error());
    *plain[i] = std::move(*text);
  }
  return std::optional<GuideLineProps>(std::move(props));
}

Result<bool> update_guide_line(db::Connection& conn, const std::string& user_id, const UpdateGuidelineData& data,
                               bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  const std::pair<const std::optional<std::string>*, std::optional<std::string> GuideLineQuery::*> texts[] = {
      {&data.tone, &GuideLineQuery::tone},
      {&data.atmosphere, &GuideLineQuery::atmosphere},
      {&data.writingStyle, &GuideLineQuery::writing_style},
      {&data.themes, &GuideLineQuery::themes},
      {&data.symbolism, &GuideLineQuery::symbolism},
      {&data.motifs, &GuideLineQuery::motifs},
      {&data.narrativeVoice, &GuideLineQuery::narrative_voice},
      {&data.pacing, &GuideLineQuery::pacing},
      {&data.keyMessages, &GuideLineQuery::key_messages},
      {&data.intendedAudience, &GuideLineQuery::intended_audience},
  };
  GuideLineQuery stored;
  for (const auto& [given, column] : texts) {
    auto text = stored_guideline_text(*given, *key);
    if (!text) return fail(text.error());
    stored.*column = std::move(*text);
  }
  const std::int64_t now = helpers::timestamp_in_seconds();
  return db::in_transaction(
      conn, [&] { return repo::update_guide_line(conn, user_id, data.bookId, stored, now, is_english); });
}

Result<GuideLineAI> get_guide_line_ai(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                      bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto row = repo::fetch_guide_line_ai(conn, user_id, book_id, is_english);
  if (!row) {
    if (row.error().kind() == error::AppError::Kind::NotFound) return GuideLineAI{};
    return fail(error::AppError::internal(
        error::pick(is_english, "Unknown error while fetching AI guideline.",
                    "Erreur inconnue lors de la recuperation de la ligne directrice de l'IA.")));
  }
  auto global_resume = decrypt_unless_empty(row->global_resume, *key);
  if (!global_resume) return fail(global_resume.error());
  auto atmosphere = decrypt_unless_empty(row->atmosphere, *key);
  if (!atmosphere) return fail(atmosphere.error());
  auto themes = decrypt_unless_empty(row->themes, *key);
  if (!themes) return fail(themes.error());
  auto current_resume = decrypt_unless_empty(row->current_resume, *key);
  if (!current_resume) return fail(current_resume.error());
  return GuideLineAI{row->narrative_type, row->dialogue_type, std::move(*global_resume), std::move(*atmosphere),
                     row->verbe_tense,    row->langue,        std::move(*current_resume), std::move(*themes)};
}

Result<bool> set_ai_guide_line(db::Connection& conn, const std::string& user_id, const UpdateAIGuidelineData& data,
                               bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto plot_summary = encrypt_unless_empty(data.plotSummary, *key);
  if (!plot_summary) return fail(plot_summary.error());
  auto tone_atmosphere = encrypt_unless_empty(data.toneAtmosphere, *key);
  if (!tone_atmosphere) return fail(tone_atmosphere.error());
  auto themes = encrypt_unless_empty(data.themes, *key);
  if (!themes) return fail(themes.error());

  const AIGuideLineValues values{data.narrativeType,          data.dialogueType, std::move(*plot_summary),
                                 std::move(*tone_atmosphere), data.verbTense,    data.language,
                                 std::move(*themes)};
  const std::int64_t now = helpers::timestamp_in_seconds();
  return db::in_transaction(
      conn, [&] { return repo::insert_ai_guide_line(conn, user_id, data.bookId, values, now, is_english); });
}

}  // namespace domains::guideline::service
