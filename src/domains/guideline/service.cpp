/*
 * Sits between the guideline commands and the repo, encrypting texts with the user's key on the
 * way in and decrypting them on the way out. The guideline_texts table ties each of the ten
 * writing-guideline texts to its stored column, answer member and argument member, so reads and
 * writes walk the same list. A FieldCipher holds the key for one call and records a failure
 * instead of stopping, so every field is processed and one check follows. Writes stamp a timestamp
 * in seconds and run the repo's update-or-insert inside db::in_transaction.
 */
#include "domains/guideline/service.hpp"

#include "crypto/key_manager.hpp"
#include "crypto/field_cipher.hpp"
#include "domains/guideline/repo.hpp"
#include "helpers/ids.hpp"

namespace domains::guideline::service {
namespace {

// The ten texts of a writing guideline: the stored column, the answer's
// key and the argument's key of each.
struct GuidelineText {
  // Pointer to the member of the stored row, which may be absent when the column holds NULL.
  std::optional<std::string> GuideLineQuery::*column;
  // Pointer to the member of the decrypted answer, which is always a plain string.
  std::string GuideLineProps::*answer;
  // Pointer to the member of the command argument; absent means the caller did not send that text.
  std::optional<std::string> UpdateGuidelineData::*argument;
};

// Adding a text to the writing guideline takes one entry here, plus the three members it points to
// and the repo's UPDATE column list.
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
                                                     const GetGuidelineData& data, bool is_english) {
  auto rows = repo::fetch_guide_line(conn, user_id, data.id, is_english);
  if (!rows) return fail(rows.error());
  // A book without a guideline answers an empty optional before the key is fetched, so a key
  // problem does not surface for it.
  if (rows->empty()) return std::optional<GuideLineProps>();
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  // Only the first row is used; fetch_guide_line filters by book and user.
  const GuideLineQuery& row = rows->front();
  crypto::FieldCipher cipher(*key);
  GuideLineProps props;
  for (const auto& text : guideline_texts) props.*text.answer = cipher.decrypt(row.*text.column);
  if (cipher.failure()) return fail(*cipher.failure());
  return std::optional<GuideLineProps>(std::move(props));
}

Result<bool> update_guide_line(db::Connection& conn, const std::string& user_id, const UpdateGuidelineData& data,
                               bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  // A text not given is stored as the empty text; a given one (even empty)
  // is encrypted.
  crypto::FieldCipher cipher(*key);
  GuideLineQuery stored;
  for (const auto& text : guideline_texts) {
    const auto& plain = data.*text.argument;
    stored.*text.column = plain ? cipher.encrypt(*plain) : std::string();
  }
  if (cipher.failure()) return fail(*cipher.failure());
  // The same second-resolution time is passed for both the update and the possible insert, as the
  // row's last_update.
  const std::int64_t now = helpers::timestamp_in_seconds();
  // Wrapping the call keeps the UPDATE and the fallback INSERT together as one unit.
  return db::in_transaction(
      conn, [&] { return repo::update_guide_line(conn, user_id, data.bookId, stored, now, is_english); });
}

Result<GuideLineAI> get_guide_line_ai(db::Connection& conn, const std::string& user_id, const GetGuidelineData& data,
                                      bool is_english) {
  // The key is read before the fetch, so a key failure is reported even for a book without an AI
  // guideline.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto row = repo::fetch_guide_line_ai(conn, user_id, data.id, is_english);
  if (!row) {
    // Only NotFound becomes the default GuideLineAI{}; any other repo error is replaced by a
    // generic internal message and its own message is dropped.
    if (row.error().kind() == error::AppError::Kind::NotFound) return GuideLineAI{};
    return fail(error::AppError::internal(
        error::pick(is_english, "Unknown error while fetching AI guideline.",
                    "Erreur inconnue lors de la recuperation de la ligne directrice de l'IA.")));
  }
  crypto::FieldCipher cipher(*key);
  // The aggregate is filled by position, so this order must match GuideLineAI's member order; the
  // four texts are decrypted and the other four fields are passed on as stored.
  GuideLineAI answer{row->narrative_type,
                     row->dialogue_type,
                     cipher.decrypt(row->global_resume),
                     cipher.decrypt(row->atmosphere),
                     row->verbe_tense,
                     row->langue,
                     cipher.decrypt(row->current_resume),
                     cipher.decrypt(row->themes)};
  if (cipher.failure()) return fail(*cipher.failure());
  return answer;
}

Result<bool> set_ai_guide_line(db::Connection& conn, const std::string& user_id, const UpdateAIGuidelineData& data,
                               bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  GuideLineAIQuery values;
  values.narrative_type = data.narrativeType;
  values.dialogue_type = data.dialogueType;
  // The three free texts use encrypt_unless_empty while the four settings are copied as given;
  // tone and current_resume stay unset because the repo derives them only on insert.
  values.global_resume = cipher.encrypt_unless_empty(data.plotSummary);
  values.atmosphere = cipher.encrypt_unless_empty(data.toneAtmosphere);
  values.verbe_tense = data.verbTense;
  values.langue = data.language;
  values.themes = cipher.encrypt_unless_empty(data.themes);
  if (cipher.failure()) return fail(*cipher.failure());
  const std::int64_t now = helpers::timestamp_in_seconds();
  return db::in_transaction(
      conn, [&] { return repo::insert_ai_guide_line(conn, user_id, data.bookId, values, now, is_english); });
}

}  // namespace domains::guideline::service
