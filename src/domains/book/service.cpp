/*
 * Turns the user's book commands into store calls. Each operation first reads the user's
 * encryption key, then either encrypts and hashes incoming texts through stored_fields or decrypts
 * stored rows through decrypted_props. It takes new ids and times from helpers and hands
 * everything to the repo. Any error from the key, the cipher or the repo is returned at once.
 * Tool-switch writes run inside a transaction, and deletion goes through the tombstone service.
 */
#include "domains/book/service.hpp"

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/field_cipher.hpp"
#include "domains/book/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::book::service {
namespace {

// The interface's view of a stored book, its texts decrypted; seriesId,
// tools and bookMeta are left null for the caller.
Result<BookProps> decrypted_props(BookQuery&& book, const std::string& key) {
  // The cipher records a failure instead of stopping, so all four decrypts run and the single
  // check below turns a recorded failure into the error.
  crypto::FieldCipher cipher(key);
  BookProps props;
  props.bookId = std::move(book.book_id);
  props.authorId = std::move(book.author_id);
  props.title = cipher.decrypt(book.title);
  props.subTitle = cipher.decrypt(book.sub_title);
  props.summary = cipher.decrypt(book.summary);
  // NULL columns become plain defaults (serie 0, empty date, word counts 0), so the interface
  // never receives a null for these fields.
  props.serie = book.serie_id.value_or(0);
  props.publicationDate = book.desired_release_date.value_or("");
  props.desiredWordCount = book.desired_word_count.value_or(0);
  props.totalWordCount = book.words_count.value_or(0);
  props.coverImage = cipher.decrypt(book.cover_image);
  if (cipher.failure()) return fail(*cipher.failure());
  return props;
}

// The stored form of the editable texts: the title always encrypted, the
// subtitle and summary only when not empty; the subtitle hash is the empty
// text (not the hash of it) when there is no subtitle.
Result<StoredBookFields> stored_fields(const std::string& title, const std::string& sub_title,
                                       const std::string& summary, const std::string& key) {
  // Same pattern as decrypted_props: every encrypt runs, and one check after them reports a
  // failure from any of them.
  crypto::FieldCipher cipher(key);
  StoredBookFields fields;
  fields.title = cipher.encrypt(title);
  fields.hashed_title = crypto::encryption::hash_element(title);
  fields.sub_title = cipher.encrypt_unless_empty(sub_title);
  // With no subtitle, the empty text is stored as the hash, so every book without a subtitle
  // offers the same value to create_book's duplicate check.
  fields.hashed_sub_title = sub_title.empty() ? std::string() : crypto::encryption::hash_element(sub_title);
  fields.summary = cipher.encrypt_unless_empty(summary);
  if (cipher.failure()) return fail(*cipher.failure());
  return fields;
}

}  // namespace

Result<std::vector<BookProps>> get_books(db::Connection& conn, const std::string& user_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto books = repo::fetch_books(conn, user_id, is_english);
  if (!books) return fail(books.error());
  std::vector<BookProps> list;
  // One BookProps is produced per stored row, so the final size is known in advance.
  list.reserve(books->size());
  for (auto& book : *books) {
    auto props = decrypted_props(std::move(book), *key);
    // A single book that fails to decrypt fails the whole list, so the caller never gets a partial
    // list.
    if (!props) return fail(props.error());
    list.push_back(std::move(*props));
  }
  return list;
}

Result<BookProps> get_book(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                           bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto book = repo::fetch_book(conn, book_id, user_id, is_english);
  if (!book) return fail(book.error());
  auto tools = repo::fetch_book_tools(conn, user_id, book_id, is_english);
  if (!tools) return fail(tools.error());
  // This lookup reports no error, so a failure here only leaves seriesId empty while the book is
  // still answered.
  auto series_id = repo::fetch_book_series_id(conn, book_id);

  auto props = decrypted_props(std::move(*book), *key);
  if (!props) return fail(props.error());
  props->seriesId = std::move(series_id);
  // tools_settings_of receives the optional row, so a book without a switches row still gets a
  // tools value.
  props->tools = tools_settings_of(*tools);
  return props;
}

Result<std::string> create_book(db::Connection& conn, const std::string& user_id, const CreateBookData& data,
                                bool is_english) {
  // A missing subtitle or summary becomes empty text, which stored_fields leaves unencrypted. The
  // refusal message then reads, for example, "You already have a book named Dune - ." for a title
  // Dune with no subtitle.
  const std::string sub_title = data.subTitle.value_or("");
  const std::string summary = data.summary.value_or("");
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto fields = stored_fields(data.title, sub_title, summary, *key);
  if (!fields) return fail(fields.error());
  fields->desired_release_date = data.desiredReleaseDate;
  fields->desired_word_count = data.desiredWordCount.value_or(0);

  // The duplicate check runs before an id is made, so a refused create writes nothing.
  auto duplicate = repo::verify_book_exist(conn, fields->hashed_title, fields->hashed_sub_title, user_id, is_english);
  if (!duplicate) return fail(duplicate.error());
  if (*duplicate) {
    return fail(error::AppError::internal(is_english ? "You already have a book named " + data.title + " - " +
                                                           sub_title + "."
                                                     : "Tu as déjà un livre intitulé " + data.title + " - " +
                                                           sub_title + "."));
  }
  const std::string book_id = helpers::create_unique_id();
  // The user becomes the author, and a missing serieId is stored as 0.
  return repo::insert_book(conn, book_id, user_id, *fields, data.serieId.value_or(0), helpers::timestamp_in_seconds(),
                           is_english);
}

Result<bool> update_book_basic_info(db::Connection& conn, const std::string& user_id,
                                    const UpdateBookBasicInfoData& data, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // Unlike create_book, the texts arrive as plain strings with no defaults, and there is no
  // duplicate check before the update.
  auto fields = stored_fields(data.title, data.subTitle, data.summary, *key);
  if (!fields) return fail(fields.error());
  fields->desired_release_date = data.publicationDate;
  fields->desired_word_count = data.wordCount;
  return repo::update_book_basic_information(conn, user_id, data.bookId, *fields, helpers::timestamp_in_seconds(),
                                             is_english);
}

Result<bool> delete_book(db::Connection& conn, const std::string& user_id, const DeleteBookData& data,
                         bool is_english) {
  // The tombstone names the velk_books table and the book id, and uses the deletedAt time sent by
  // the client rather than the local clock.
  const tombstone::service::Tombstone tombstone{"velk_books", data.id, std::nullopt, data.deletedAt.seconds};
  // The repo delete is passed as a callback so the tombstone service controls when it runs
  // relative to writing the tombstone.
  return tombstone::service::delete_with_tombstone(
      conn, user_id, tombstone, is_english, [&] { return repo::delete_book(conn, user_id, data.id, is_english); });
}

Result<bool> update_book_tool_setting(db::Connection& conn, const std::string& user_id,
                                      const UpdateBookToolData& data, bool is_english) {
  // An unknown name leaves the optional empty, and the command is refused before the transaction
  // opens.
  const auto tool = tool_named(data.toolName);
  if (!tool) {
    return fail(error::AppError::validation(is_english ? "Unknown tool: " + data.toolName
                                                       : "Outil inconnu: " + data.toolName));
  }
  // The time is read once, outside the transaction, so both statements of the repo call store the
  // same last_update.
  const std::int64_t now = helpers::timestamp_in_seconds();
  return db::in_transaction(conn, [&] {
    return repo::update_book_tool_setting(conn, user_id, data.bookId, *tool, data.enabled ? 1 : 0, now, is_english);
  });
}

}  // namespace domains::book::service
