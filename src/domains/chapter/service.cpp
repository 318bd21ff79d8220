#include "domains/chapter/service.hpp"

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/stored_text.hpp"
#include "domains/chapter/repo.hpp"
#include "domains/chapter_content/repo.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::service {
namespace {

constexpr error::MessagePair duplicate_name{"This chapter name already exists.", "Ce nom de chapitre existe déjà."};

struct StoredTitle {
  std::string encrypted;
  std::string hash;
};

// The key is read and the title encrypted before any other check, so a user
// without a key fails with the key error first.
Result<StoredTitle> stored_title(const std::string& user_id, const std::string& title) {
  std::string hash = crypto::encryption::hash_element(title);
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto encrypted = crypto::encryption::encrypt_data_with_user_key(title, *key);
  if (!encrypted) return fail(encrypted.error());
  return StoredTitle{std::move(*encrypted), std::move(hash)};
}

}  // namespace

Result<std::string> add_chapter(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                const std::string& title, std::int64_t words_count, std::int64_t chapter_order,
                                const std::optional<std::string>& chapter_id, bool is_english) {
  auto stored = stored_title(user_id, title);
  if (!stored) return fail(stored.error());
  return db::in_transaction(conn, [&]() -> Result<std::string> {
    // A chapter that arrives with its own id (a replayed or synchronised
    // one) is never refused for its name.
    if (!chapter_id) {
      auto duplicate = repo::check_name_duplication(conn, user_id, book_id, stored->hash, is_english);
      if (!duplicate) return fail(duplicate.error());
      if (*duplicate) return error::internal_failure(duplicate_name, is_english);
    }
    return repo::insert_chapter(conn, helpers::create_unique_id(chapter_id), user_id, book_id, stored->encrypted,
                                stored->hash, words_count, chapter_order, is_english);
  });
}

Result<bool> update_chapter(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                            const std::string& title, std::int64_t chapter_order, bool is_english) {
  auto stored = stored_title(user_id, title);
  if (!stored) return fail(stored.error());
  return db::in_transaction(conn, [&]() -> Result<bool> {
    return repo::update_chapter(conn, user_id, chapter_id, stored->encrypted, stored->hash, chapter_order,
                                helpers::timestamp_in_seconds(), is_english);
  });
}

Result<ChapterProps> get_whole_chapter(db::Connection& conn, const std::string& user_id,
                                       const std::string& chapter_id, std::int64_t version,
                                       const std::optional<std::string>& book_id, bool is_english) {
  return db::in_transaction(conn, [&]() -> Result<ChapterProps> {
    auto row = chapter_content::repo::fetch_whole_chapter(conn, user_id, chapter_id, version, is_english);
    if (!row) return fail(row.error());
    auto key = crypto::key_manager::get_user_encryption_key(user_id);
    if (!key) return fail(key.error());
    if (book_id) {
      auto recorded = repo::update_last_chapter_record(conn, user_id, *book_id, chapter_id, version, is_english);
      if (!recorded) return fail(recorded.error());
    }
    auto title = crypto::stored_text::decrypt_unless_empty(row->title, *key);
    if (!title) return fail(title.error());
    auto content = crypto::stored_text::decrypt_unless_empty(row->content, *key);
    if (!content) return fail(content.error());
    // The size figure shown here is the chapter row's own, not the version's.
    return ChapterProps{row->chapter_id, std::move(*title), row->chapter_order,
                        ChapterContent{version, std::move(*content), row->words_count.value_or(0)}};
  });
}

Result<std::optional<ChapterProps>> get_last_chapter(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english) {
  auto last = repo::fetch_last_chapter(conn, user_id, book_id, is_english);
  if (!last) return fail(last.error());
  if (*last) {
    auto chapter = get_whole_chapter(conn, user_id, (*last)->chapter_id, (*last)->version, book_id, is_english);
    if (!chapter) return fail(chapter.error());
    return std::optional(std::move(*chapter));
  }

  auto fallback = chapter_content::repo::fetch_last_chapter_content(conn, user_id, book_id, is_english);
  if (!fallback) return fail(fallback.error());
  if (fallback->empty()) return std::optional<ChapterProps>();
  const auto& row = fallback->front();
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto title = crypto::stored_text::decrypt_unless_empty(row.title, *key);
  if (!title) return fail(title.error());
  auto content = crypto::stored_text::decrypt_unless_empty(row.content, *key);
  if (!content) return fail(content.error());
  return std::optional(ChapterProps{row.chapter_id, std::move(*title), row.chapter_order,
                                    ChapterContent{row.version, std::move(*content), row.words_count}});
}

Result<std::vector<ChapterProps>> get_all_chapters_from_a_book(db::Connection& conn, const std::string& user_id,
                                                               const std::string& book_id, bool is_english) {
  auto rows = repo::fetch_all_chapter_from_a_book(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  std::vector<ChapterProps> chapters;
  chapters.reserve(rows->size());
  for (auto& row : *rows) {
    auto title = crypto::stored_text::decrypt_unless_empty(row.title, *key);
    if (!title) return fail(title.error());
    chapters.push_back(ChapterProps{std::move(row.chapter_id), std::move(*title), row.chapter_order, std::nullopt});
  }
  return chapters;
}

}  // namespace domains::chapter::service
