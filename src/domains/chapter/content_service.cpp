/*
 * Moves chapter text between the page and the chapter_content store. A save converts the page's
 * document into canonical stored text, encrypts it under the user key and writes it inside a
 * transaction. Reads fetch one stored version and decrypt it with a FieldCipher. The companion
 * read asks only for the version one below the requested one.
 */
#include "domains/chapter/content_service.hpp"

#include <limits>

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/field_cipher.hpp"
#include "domains/chapter_content/document_text.hpp"
#include "domains/chapter_content/repo.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::service {

Result<bool> save_chapter_content(db::Connection& conn, const std::string& user_id,
                                  const chapter_content::SaveChapterContentData& data, bool is_english) {
  // The document is stored in its canonical text, not as the page sent it.
  auto document_text = chapter_content::document_text::to_stored_text(data.content.get());
  // A document that cannot be converted fails before the key is read or the database is touched.
  if (!document_text) return fail(document_text.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto encrypted = crypto::encryption::encrypt_data_with_user_key(*document_text, *key);
  if (!encrypted) return fail(encrypted.error());
  // The time is read before the transaction opens, so the key read, encryption and clock read all
  // happen outside it.
  const std::int64_t now = helpers::timestamp_in_seconds();
  return db::in_transaction(conn, [&]() -> Result<bool> {
    return chapter_content::repo::update_chapter_content(conn, user_id, data.chapterId, data.version, *encrypted,
                                                         data.totalWordCount, now, is_english);
  });
}

Result<ChapterContent> get_companion_content(db::Connection& conn, const std::string& user_id,
                                             const chapter_content::GetCompanionData& data, bool is_english) {
  // This fallback answer carries the requested version, empty text and 0 words.
  const ChapterContent none{data.version, "", 0};
  // Below the smallest number there is no version to ask for.
  if (data.version == std::numeric_limits<std::int64_t>::min()) return none;
  // The guard above keeps version - 1 from overflowing. For example, version 5 asks for version 4
  // and nothing older.
  auto rows = chapter_content::repo::fetch_companion_content(conn, user_id, data.chapterId, data.version - 1,
                                                             is_english);
  if (!rows) return fail(rows.error());
  if (rows->empty()) return none;
  // Only the first row returned is used.
  const auto& row = rows->front();
  // The key is read only after a row is found, so a missing companion is answered as none even
  // when there is no key.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  ChapterContent content{row.version, cipher.decrypt(row.content), row.words_count};
  if (cipher.failure()) return fail(*cipher.failure());
  return content;
}

Result<std::string> get_chapter_content_by_version(db::Connection& conn, const std::string& user_id,
                                                   const chapter_content::GetChapterContentData& data,
                                                   bool is_english) {
  auto stored = chapter_content::repo::fetch_chapter_content_by_version(conn, user_id, data.chapterId, data.version,
                                                                        is_english);
  if (!stored) return fail(stored.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  // A decrypt failure is recorded in the cipher, and only the check below turns it into the error.
  std::string text = cipher.decrypt(*stored);
  if (cipher.failure()) return fail(*cipher.failure());
  return text;
}

}  // namespace domains::chapter::service
