/*
 * Carries out the chapter commands: add, rename or reorder, remove, open one version, open the
 * last one, and list a book's chapters. Titles are hashed and encrypted by stored_title before any
 * transaction opens, and the store calls then run inside db::in_transaction. Reads decrypt through
 * a FieldCipher whose failure is checked once, after every field has been decrypted. Opening a
 * chapter with a book writes the last-opened record in the same transaction as the read, and
 * removal hands repo::delete_chapter to the tombstone service.
 */
#include "domains/chapter/service.hpp"

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/field_cipher.hpp"
#include "domains/chapter/repo.hpp"
#include "domains/chapter_content/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"

namespace domains::chapter::service {
namespace {

// Returned as an internal failure when add finds the title's hash already used in the book.
constexpr error::MessagePair duplicate_name{"This chapter name already exists.", "Ce nom de chapitre existe déjà."};

struct StoredTitle {
  std::string encrypted;
  std::string hash;
};

// The key is read and the title encrypted before any other check, so a user
// without a key fails with the key error first.
Result<StoredTitle> stored_title(const std::string& user_id, const std::string& title) {
  // The hash is taken from the plain title without the key; it is the value duplicate checks
  // compare.
  std::string hash = crypto::encryption::hash_element(title);
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto encrypted = crypto::encryption::encrypt_data_with_user_key(title, *key);
  if (!encrypted) return fail(encrypted.error());
  return StoredTitle{std::move(*encrypted), std::move(hash)};
}

// The chapter at `version`, recorded as the book's last opened one when a
// book is given.
Result<ChapterProps> whole_chapter(db::Connection& conn, const std::string& user_id, const std::string& chapter_id,
                                   std::int64_t version, const std::optional<std::string>& book_id, bool is_english) {
  // The last-opened record is written only after both the chapter row and the key have been read,
  // so a missing version or a missing key records nothing.
  return db::in_transaction(conn, [&]() -> Result<ChapterProps> {
    auto row = chapter_content::repo::fetch_whole_chapter(conn, user_id, chapter_id, version, is_english);
    if (!row) return fail(row.error());
    auto key = crypto::key_manager::get_user_encryption_key(user_id);
    if (!key) return fail(key.error());
    if (book_id) {
      auto recorded = repo::update_last_chapter_record(conn, user_id, *book_id, chapter_id, version, is_english);
      if (!recorded) return fail(recorded.error());
    }
    crypto::FieldCipher cipher(*key);
    // The size figure shown here is the chapter row's own, not the version's.
    ChapterProps chapter{row->chapter_id, cipher.decrypt(row->title), row->chapter_order,
                         ChapterContent{version, cipher.decrypt(row->content), row->words_count.value_or(0)}};
    // One check covers both the title and the content decryption; either failing fails the whole
    // read.
    if (cipher.failure()) return fail(*cipher.failure());
    return chapter;
  });
}

}  // namespace

Result<std::string> add_chapter(db::Connection& conn, const std::string& user_id, const AddChapterData& data,
                                bool is_english) {
  // Chapters created here start with no size figure.
  constexpr std::int64_t words_count = 0;
  auto stored = stored_title(user_id, data.title);
  if (!stored) return fail(stored.error());
  // The name check and the insert share one transaction.
  return db::in_transaction(conn, [&]() -> Result<std::string> {
    // A chapter that arrives with its own id (a replayed or synchronised
    // one) is never refused for its name.
    if (!data.chapterId) {
      auto duplicate = repo::check_name_duplication(conn, user_id, data.bookId, stored->hash, is_english);
      if (!duplicate) return fail(duplicate.error());
      if (*duplicate) return error::internal_failure(duplicate_name, is_english);
    }
    return repo::insert_chapter(conn, helpers::create_unique_id(data.chapterId), user_id, data.bookId,
                                stored->encrypted, stored->hash, words_count, data.chapterOrder, is_english);
  });
}

Result<bool> update_chapter(db::Connection& conn, const std::string& user_id, const UpdateChapterData& data,
                            bool is_english) {
  auto stored = stored_title(user_id, data.title);
  if (!stored) return fail(stored.error());
  // The update time is read inside the transaction; the answer is false when the user has no
  // chapter with that id.
  return db::in_transaction(conn, [&]() -> Result<bool> {
    return repo::update_chapter(conn, user_id, data.chapterId, stored->encrypted, stored->hash, data.chapterOrder,
                                helpers::timestamp_in_seconds(), is_english);
  });
}

Result<bool> remove_chapter(db::Connection& conn, const std::string& user_id, const RemoveChapterData& data,
                            bool is_english) {
  // The tombstone carries the table name, chapter and book, and the deletion time the caller sent
  // rather than the clock.
  const tombstone::service::Tombstone tombstone{"book_chapters", data.chapterId, data.bookId, data.deletedAt.seconds};
  // The delete is passed as a callback, and delete_with_tombstone decides when it runs.
  return tombstone::service::delete_with_tombstone(conn, user_id, tombstone, is_english, [&] {
    return repo::delete_chapter(conn, user_id, data.chapterId, is_english);
  });
}

Result<ChapterProps> get_whole_chapter(db::Connection& conn, const std::string& user_id,
                                       const GetWholeChapterData& data, bool is_english) {
  // bookId is a plain string, so the optional is always filled and every open through this command
  // records the last chapter.
  return whole_chapter(conn, user_id, data.id, data.version, data.bookId, is_english);
}

Result<std::optional<ChapterProps>> get_last_chapter(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english) {
  auto last = repo::fetch_last_chapter(conn, user_id, book_id, is_english);
  if (!last) return fail(last.error());
  if (*last) {
    // A recorded last chapter is reopened through whole_chapter with the book, which writes the
    // same record again.
    auto chapter = whole_chapter(conn, user_id, (*last)->chapter_id, (*last)->version, book_id, is_english);
    if (!chapter) return fail(chapter.error());
    return std::optional(std::move(*chapter));
  }

  // Fallback when the user never opened a chapter of the book: the first content row is used and
  // no last-opened record is written.
  auto fallback = chapter_content::repo::fetch_last_chapter_content(conn, user_id, book_id, is_english);
  if (!fallback) return fail(fallback.error());
  // No content at all gives an empty answer, not an error.
  if (fallback->empty()) return std::optional<ChapterProps>();
  const auto& row = fallback->front();
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  ChapterProps chapter{row.chapter_id, cipher.decrypt(row.title), row.chapter_order,
                       ChapterContent{row.version, cipher.decrypt(row.content), row.words_count}};
  if (cipher.failure()) return fail(*cipher.failure());
  return std::optional(std::move(chapter));
}

Result<std::vector<ChapterProps>> get_all_chapters_from_a_book(db::Connection& conn, const std::string& user_id,
                                                               const std::string& book_id, bool is_english) {
  auto rows = repo::fetch_all_chapter_from_a_book(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  std::vector<ChapterProps> chapters;
  chapters.reserve(rows->size());
  for (auto& row : *rows) {
    // List entries carry no content; only titles are decrypted.
    chapters.push_back(ChapterProps{std::move(row.chapter_id), cipher.decrypt(row.title), row.chapter_order, std::nullopt});
  }
  // Checked once after the loop, so one bad title fails the whole list.
  if (cipher.failure()) return fail(*cipher.failure());
  return chapters;
}

}  // namespace domains::chapter::service
