#include "domains/chapter/content_service.hpp"

#include <limits>

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/stored_text.hpp"
#include "domains/chapter_content/repo.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::service {

Result<bool> save_chapter_content(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                                  std::int64_t version, const std::string& document_text, std::int64_t words_count,
                                  bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto encrypted = crypto::encryption::encrypt_data_with_user_key(document_text, *key);
  if (!encrypted) return fail(encrypted.error());
  const std::int64_t now = helpers::timestamp_in_seconds();
  return db::in_transaction(conn, [&]() -> Result<bool> {
    return chapter_content::repo::update_chapter_content(conn, user_id, chapter_id, version, *encrypted, words_count,
                                                         now, is_english);
  });
}

Result<ChapterContent> get_companion_content(db::Connection& conn, const std::string& user_id,
                                             const std::string& chapter_id, std::int64_t version, bool is_english) {
  const ChapterContent none{version, "", 0};
  // Below the smallest number there is no version to ask for.
  if (version == std::numeric_limits<std::int64_t>::min()) return none;
  auto rows = chapter_content::repo::fetch_companion_content(conn, user_id, chapter_id, version - 1, is_english);
  if (!rows) return fail(rows.error());
  if (rows->empty()) return none;
  const auto& row = rows->front();
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto content = crypto::stored_text::decrypt_unless_empty(row.content, *key);
  if (!content) return fail(content.error());
  return ChapterContent{row.version, std::move(*content), row.words_count};
}

Result<std::string> get_chapter_content_by_version(db::Connection& conn, const std::string& user_id,
                                                   const std::string& chapter_id, std::int64_t version,
                                                   bool is_english) {
  auto stored = chapter_content::repo::fetch_chapter_content_by_version(conn, user_id, chapter_id, version, is_english);
  if (!stored) return fail(stored.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  return crypto::stored_text::decrypt_unless_empty(*stored, *key);
}

}  // namespace domains::chapter::service
