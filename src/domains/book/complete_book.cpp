#include "domains/book/complete_book.hpp"

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/stored_text.hpp"
#include "domains/book/repo.hpp"
#include "domains/chapter/repo.hpp"
#include "domains/user/repo.hpp"

namespace domains::book::service {

using crypto::stored_text::decrypt_unless_empty;

Result<CompleteBookData> complete_book_data(db::Connection& conn, const std::string& user_id,
                                            const std::string& book_id, bool is_english) {
  auto book = repo::fetch_book(conn, book_id, user_id, is_english);
  if (!book) return fail(book.error());
  auto chapters = chapter::repo::fetch_complete_book_chapters(conn, book_id, is_english);
  if (!chapters) return fail(chapters.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto account = user::repo::fetch_account_information(conn, user_id, is_english);
  if (!account) return fail(account.error());

  CompleteBookData data;
  auto title = crypto::encryption::decrypt_data_with_user_key(book->title, *key);
  if (!title) return fail(title.error());
  data.title = std::move(*title);

  data.chapters.reserve(chapters->size());
  for (auto& row : *chapters) {
    auto chapter_title = decrypt_unless_empty(row.title, *key);
    if (!chapter_title) return fail(chapter_title.error());
    auto content = decrypt_unless_empty(row.content, *key);
    if (!content) return fail(content.error());
    data.chapters.push_back({"", std::move(*chapter_title), std::move(*content), row.chapter_order});
    // The cipher text is not needed once decrypted; a large book keeps one
    // copy of its text, not two.
    row.content.reset();
  }

  data.book_id = book_id;
  for (auto [stored, plain] : {std::pair{&book->sub_title, &data.subtitle}, std::pair{&book->summary, &data.summary},
                               std::pair{&account->author_name, &data.author_name}}) {
    auto decrypted = decrypt_unless_empty(*stored, *key);
    if (!decrypted) return fail(decrypted.error());
    *plain = std::move(*decrypted);
  }
  auto user_name = decrypt_unless_empty(account->username, *key);
  if (!user_name) return fail(user_name.error());
  data.user_name = std::move(*user_name);
  return data;
}

}  // namespace domains::book::service
