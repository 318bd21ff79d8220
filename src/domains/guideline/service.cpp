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

// The ten texts of a writing guideline: the stored column, the answer's
// key and the argument's key of each.
struct GuidelineText {
  std::optional<std::string> GuideLineQuery::*column;
  std::string GuideLineProps::*answer;
  std::optional<std::string> UpdateGuidelineData::*argument;
};

constexpr GuidelineText guideline_texts[] = {
    {&GuideLineQuery::tone, &GuideLineProps::tone, &UpdateGuidelineData::tone},
    {&GuideLineQuery::atmosphere, &GuideLineProps::atmosphere, &UpdateGuidelineData::atmosphere},
    {&GuideLineQuery::writing_style, &GuideLineProps::writingStyle, &UpdateGuidelineData::writingStyle},
    {&GuideLineQuery::themes, &GuideLineProps::themes, &UpdateGuidelineData::themes},
    {&GuideLineQuery::symbolism, &GuideLineProps::symbolism, &UpdateGuidelineData::symbolism},
    {&GuideLineQuery::motifs, &GuideLineProps::motifs, &UpdateGuidelineData::motifs},
    {&GuideLineQuery::narrative_voice, &GuideLineProps::narrativeVoice, &UpdateGuidelineData::narrativeVoice},
    {&GuideLineQuery::pacing, &GuideLineProps::pacing, &UpdateGuidelineData::pacing},
    {&GuideLineQuery::intended_audience, &GuideLineProps::intendedAudience, &UpdateGuidelineData::intendedAudience},
    {&GuideLineQuery::key_messages, &GuideLineProps::keyMessages, &UpdateGuidelineData::keyMessages},
};

}  // namespace

Result<std::optional<GuideLineProps>> get_guide_line(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english) {
  auto rows = repo::fetch_guide_line(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  if (rows->empty()) return std::optional<GuideLineProps>();
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  const GuideLineQuery& row = rows->front();
  GuideLineProps props;
  for (const auto& text : guideline_texts) {
    auto plain = decrypt_unless_empty(row.*text.column, *key);
    if (!plain) return fail(plain.error());
    props.*text.answer = std::move(*plain);
  }
  return std::optional<GuideLineProps>(std::move(props));
}

Result<bool> update_guide_line(db::Connection& conn, const std::string& user_id, const UpdateGuidelineData& data,
                               bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  GuideLineQuery stored;
  for (const auto& text : guideline_texts) {
    auto encrypted = stored_guideline_text(data.*text.argument, *key);
    if (!encrypted) return fail(encrypted.error());
    stored.*text.column = std::move(*encrypted);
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
