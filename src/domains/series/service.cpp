/*
 * Applies the series commands for one user on top of the store. Commands that read or write texts
 * fetch the user's key and route every name, description, title and cover through one FieldCipher;
 * commands aimed at a series check first that the user owns it. Cipher calls do not stop on error:
 * the cipher's failure is checked once after the last call, before anything is written or
 * returned. Writes spanning several statements run inside db::in_transaction, and deletions go
 * through the tombstone service so that the removal and its record are written together.
 */
#include "domains/series/service.hpp"

#include <algorithm>

#include "crypto/encryption.hpp"
#include "crypto/field_cipher.hpp"
#include "crypto/key_manager.hpp"
#include "domains/series/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::series::service {
namespace {

// Existence is checked with the user filter, so a missing series and another user's series give
// the same NotFound; a store error is passed on unchanged.
Result<void> check_owned(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                         bool is_english) {
  auto exists = repo::is_series_exist(conn, user_id, series_id, is_english);
  if (!exists) return fail(exists.error());
  if (!*exists) return fail(error::AppError::not_found(error::pick(is_english, "Series not found.", "Série non trouvée.")));
  return {};
}

// The stored form of a description: none for the empty text, else encrypted.
std::optional<std::string> stored_description(const std::optional<std::string>& description,
                                              crypto::FieldCipher& cipher) {
  // An empty text never reaches the cipher, so absent and empty both store NULL.
  if (!description || description->empty()) return std::nullopt;
  return cipher.encrypt(*description);
}

std::vector<std::string> split_ids(const std::optional<std::string>& joined) {
  std::vector<std::string> ids;
  if (!joined) return ids;
  // Each pass takes the text up to the next comma. On the last piece comma is npos, so comma -
  // start is larger than what remains and substr clamps it to the end: "b1,b2" gives b1 then b2.
  // An absent value gives an empty list, and an empty string gives one empty id.
  std::size_t start = 0;
  while (true) {
    const auto comma = joined->find(',', start);
    ids.push_back(joined->substr(start, comma - start));
    if (comma == std::string::npos) return ids;
    start = comma + 1;
  }
}

// The rows are taken by rvalue so that book ids can be moved out. The title is always decrypted
// and the cover only when present; any failure stays in the cipher for the caller to check.
std::vector<SeriesBookProps> decrypted_books(std::vector<SeriesBookResult>&& rows, crypto::FieldCipher& cipher) {
  std::vector<SeriesBookProps> books;
  books.reserve(rows.size());
  for (auto& row : rows) {
    books.push_back({std::move(row.book_id), cipher.decrypt(row.title), row.book_order,
                     cipher.decrypt_if_present(row.cover_image)});
  }
  return books;
}

Result<std::vector<SeriesBookProps>> series_books(db::Connection& conn, const std::string& user_id,
                                                  const std::string& series_id, bool is_english) {
  // The key is fetched before the ownership check, so a key error wins over NotFound.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  if (auto owned = check_owned(conn, user_id, series_id, is_english); !owned) return fail(owned.error());
  auto rows = repo::fetch_series_books(conn, user_id, series_id, is_english);
  if (!rows) return fail(rows.error());
  crypto::FieldCipher cipher(*key);
  auto books = decrypted_books(std::move(*rows), cipher);
  // One check after all rows, so a single bad title or cover fails the whole answer.
  if (cipher.failure()) return fail(*cipher.failure());
  return books;
}

}  // namespace

Result<std::string> create_series(db::Connection& conn, const std::string& user_id, const CreateSeriesData& data,
                                  bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // The id, ciphertexts and hash are all ready before the transaction opens, so a cipher failure
  // returns with nothing written.
  const std::string series_id = helpers::create_unique_id();
  crypto::FieldCipher cipher(*key);
  const std::string encrypted_name = cipher.encrypt(data.name);
  // The hash is taken from the plain name, not from its ciphertext.
  const std::string hashed_name = crypto::encryption::hash_element(data.name);
  const auto encrypted_description = stored_description(data.description, cipher);
  if (cipher.failure()) return fail(*cipher.failure());
  const std::int64_t now = helpers::timestamp_in_seconds();

  return db::in_transaction(conn, [&]() -> Result<std::string> {
    auto inserted =
        repo::insert_series(conn, series_id, user_id, encrypted_name, hashed_name, encrypted_description, now,
                            is_english);
    if (!inserted) return inserted;
    // Numbers follow the list from 1, and one timestamp serves the series and every link. A
    // repeated id hits the upsert and keeps its last position: [a, b, a] leaves a at 3 and b at 2.
    std::int64_t number = 1;
    for (const auto& book_id : data.bookIds.value_or(std::vector<std::string>{})) {
      auto linked = repo::add_book_to_series(conn, series_id, book_id, number++, now, is_english);
      if (!linked) return fail(linked.error());
    }
    return inserted;
  });
}

Result<bool> update_series(db::Connection& conn, const std::string& user_id, const UpdateSeriesData& data,
                           bool is_english) {
  // Ownership is checked before the key here, so a missing series is NotFound even when the key
  // cannot be read.
  if (auto owned = check_owned(conn, user_id, data.seriesId, is_english); !owned) return fail(owned.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  const std::string encrypted_name = cipher.encrypt(data.name);
  const auto encrypted_description = stored_description(data.description, cipher);
  if (cipher.failure()) return fail(*cipher.failure());
  // A fresh hash of the new plain name and a new time are written with the texts; the cover is
  // left untouched.
  return repo::update_series(conn, user_id, data.seriesId, encrypted_name, crypto::encryption::hash_element(data.name),
                             encrypted_description, helpers::timestamp_in_seconds(), is_english);
}

Result<bool> delete_series(db::Connection& conn, const std::string& user_id, const DeleteSeriesData& data,
                           bool is_english) {
  if (auto owned = check_owned(conn, user_id, data.seriesId, is_english); !owned) return fail(owned.error());
  // The tombstone holds the table name, the series id and the caller's deletion time, with its
  // third field left empty. Because check_owned runs first, a foreign series never reaches the
  // tombstone.
  const tombstone::service::Tombstone tombstone{"book_series", data.seriesId, std::nullopt, data.deletedAt.seconds};
  return tombstone::service::delete_with_tombstone(conn, user_id, tombstone, is_english, [&] {
    return repo::delete_series(conn, user_id, data.seriesId, is_english);
  });
}

Result<std::vector<SeriesListItemProps>> get_series_list(db::Connection& conn, const std::string& user_id,
                                                         bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // No ownership check is needed because the query is already filtered by user.
  auto rows = repo::fetch_user_series(conn, user_id, is_english);
  if (!rows) return fail(rows.error());
  crypto::FieldCipher cipher(*key);
  std::vector<SeriesListItemProps> list;
  list.reserve(rows->size());
  for (auto& row : *rows) {
    // Each row's id is moved out, its texts are decrypted and its joined book ids are split into a
    // list.
    list.push_back({std::move(row.series_id), cipher.decrypt(row.name), cipher.decrypt(row.description),
                    cipher.decrypt_if_present(row.cover_image), row.book_count, split_ids(row.book_ids)});
  }
  if (cipher.failure()) return fail(*cipher.failure());
  return list;
}

Result<std::vector<SeriesBookProps>> get_series_books(db::Connection& conn, const std::string& user_id,
                                                      const GetSeriesBooksData& data, bool is_english) {
  return series_books(conn, user_id, data.seriesId, is_english);
}

Result<SeriesDetailProps> get_series_detail(db::Connection& conn, const std::string& user_id,
                                            const GetSeriesDetailData& data, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // The fetch is itself filtered by user, so an empty result also serves as the ownership check.
  auto series = repo::fetch_series_by_id(conn, user_id, data.seriesId, is_english);
  if (!series) return fail(series.error());
  if (!*series) {
    return fail(error::AppError::not_found(error::pick(is_english, "Series not found.", "Série non trouvée.")));
  }
  auto rows = repo::fetch_series_books(conn, user_id, data.seriesId, is_english);
  if (!rows) return fail(rows.error());
  crypto::FieldCipher cipher(*key);
  auto books = decrypted_books(std::move(*rows), cipher);
  // The series texts are decrypted after the books, and the single failure check below covers
  // both.
  SeriesDetailProps detail{std::move((*series)->series_id), cipher.decrypt((*series)->name),
                           cipher.decrypt((*series)->description), cipher.decrypt_if_present((*series)->cover_image),
                           std::move(books)};
  if (cipher.failure()) return fail(*cipher.failure());
  return detail;
}

Result<bool> add_book_to_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                                const std::string& book_id, std::int64_t order, bool is_english) {
  if (auto owned = check_owned(conn, user_id, series_id, is_english); !owned) return fail(owned.error());
  // Each call stamps the link with the current time.
  return repo::add_book_to_series(conn, series_id, book_id, order, helpers::timestamp_in_seconds(), is_english);
}

Result<bool> append_book_to_series(db::Connection& conn, const std::string& user_id, const AddBookToSeriesData& data,
                                   bool is_english) {
  auto books = series_books(conn, user_id, data.seriesId, is_english);
  if (!books) return fail(books.error());
  // Starting at 0 gives an empty series order 1. Otherwise the maximum is used, not the count:
  // orders 1, 2 and 5 give 6. series_books has already checked the key and ownership, and it sees
  // only links whose book belongs to the user.
  std::int64_t highest = 0;
  for (const auto& book : *books) highest = std::max(highest, book.order);
  // A book that is already linked is moved to the end by the upsert.
  auto added = add_book_to_series(conn, user_id, data.seriesId, data.bookId, highest + 1, is_english);
  if (!added) return fail(added.error());
  return true;
}

Result<bool> update_books_order(db::Connection& conn, const std::string& user_id, const ReorderSeriesBooksData& data,
                                bool is_english) {
  if (auto owned = check_owned(conn, user_id, data.seriesId, is_english); !owned) return fail(owned.error());
  // The list's order is the new numbering, from 1.
  std::vector<BookOrderItem> items;
  items.reserve(data.bookIds.size());
  for (std::size_t i = 0; i < data.bookIds.size(); ++i) {
    // [x, y, z] becomes x 1, y 2, z 3.
    items.push_back({data.bookIds[i], static_cast<std::int64_t>(i) + 1});
  }
  const std::int64_t now = helpers::timestamp_in_seconds();
  // The transaction undoes earlier renumbers when a later item fails.
  return db::in_transaction(conn,
                            [&] { return repo::update_books_order(conn, data.seriesId, items, now, is_english); });
}

Result<bool> remove_book_from_series(db::Connection& conn, const std::string& user_id,
                                     const RemoveBookFromSeriesData& data, bool is_english) {
  if (auto owned = check_owned(conn, user_id, data.seriesId, is_english); !owned) return fail(owned.error());
  // The series and book ids are joined with "_", so s1 and b9 give "s1_b9".
  const std::string link_id = data.seriesId + "_" + data.bookId;
  const tombstone::service::Tombstone tombstone{"series_books", link_id, std::nullopt, data.deletedAt.seconds};
  return tombstone::service::delete_with_tombstone(conn, user_id, tombstone, is_english, [&] {
    return repo::remove_book_from_series(conn, data.seriesId, data.bookId, is_english);
  });
}

Result<std::optional<std::string>> get_series_for_book(db::Connection& conn, const std::string&,
                                                       const GetSeriesForBookData& data, bool is_english) {
  // The user id is not passed on, so a link owned by any user is answered.
  return repo::get_series_id_for_book(conn, data.bookId, is_english);
}

}  // namespace domains::series::service
