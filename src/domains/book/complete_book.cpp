/*
 * Loads one book, its chapter rows, the user's key and account row, then decrypts every text into
 * the record a document writer uses.
 */
#include "domains/book/complete_book.hpp"

#include "crypto/field_cipher.hpp"
#include "crypto/key_manager.hpp"
#include "domains/book/repo.hpp"
#include "domains/chapter/repo.hpp"
#include "domains/user/repo.hpp"

namespace domains::book::service {

Result<CompleteBookData> complete_book_data(db::Connection& conn, const std::string& user_id,
                                            const std::string& book_id, bool is_english) {
  // The loads run in this order, so the first one that fails decides which error is returned.
  auto book = repo::fetch_book(conn, book_id, user_id, is_english);
  if (!book) return fail(book.error());
  auto chapters = chapter::repo::fetch_complete_book_chapters(conn, book_id, is_english);
  if (!chapters) return fail(chapters.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto account = user::repo::fetch_account_information(conn, user_id, is_english);
  if (!account) return fail(account.error());

  crypto::FieldCipher cipher(*key);
  CompleteBookData data;
  data.title = cipher.decrypt(book->title);
  data.chapters.reserve(chapters->size());
  for (auto& row : *chapters) {
    auto title = cipher.decrypt(row.title);
    auto content = cipher.decrypt(row.content);
    // The cipher keeps earlier failures, so this check also catches a book title that did not
    // decrypt, and it stops the loop before more chapters are decrypted.
    if (cipher.failure()) return fail(*cipher.failure());
    // The chapter record's first field is given the empty text.
    data.chapters.push_back({"", std::move(title), std::move(content), row.chapter_order});
    // The cipher text is not needed once decrypted: a large book keeps one
    // copy of its text, not two.
    row.content.reset();
  }
  data.book_id = book_id;
  data.subtitle = cipher.decrypt(book->sub_title);
  data.summary = cipher.decrypt(book->summary);
  data.user_name = cipher.decrypt(account->username);
  data.author_name = cipher.decrypt(account->author_name);
  // This final check covers the subtitle, the summary and both account names.
  if (cipher.failure()) return fail(*cipher.failure());
  return data;
}

}  // namespace domains::book::service
