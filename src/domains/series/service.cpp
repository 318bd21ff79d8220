#include "domains/series/service.hpp"

#include <algorithm>

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/stored_text.hpp"
#include "domains/series/repo.hpp"
#include "domains/tombstone/repo.hpp"
#include "helpers/ids.hpp"

namespace domains::series::service {
namespace {

using crypto::stored_text::decrypt_if_present;
using crypto::stored_text::decrypt_unless_empty;

Result<void> check_owned(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                         bool is_english) {
  auto exists = repo::is_series_exist(conn, user_id, series_id, is_english);
  if (!exists) return fail(exists.error());
  if (!*exists) return fail(error::AppError::internal(error::pick(is_english, "Series not found.", "Série non trouvée.")));
  return {};
}

// The stored form of a description: none for the empty text, else encrypted.
Result<std::optional<std::string>> stored_description(const std::optional<std::string>& description,
                                                      const std::string& key) {
  if (!description || description->empty()) return std::optional<std::string>();
  auto encrypted = crypto::encryption::encrypt_data_with_user_key(*description, key);
  if (!encrypted) return fail(encrypted.error());
  return std::optional<std::string>(std::move(*encrypted));
}

std::vector<std::string> split_ids(const std::optional<std::string>& joined) {
  std::vector<std::string> ids;
  if (!joined) return ids;
  std::size_t start = 0;
  while (true) {
    const auto comma = joined->find(',', start);
    ids.push_back(joined->substr(start, comma - start));
    if (comma == std::string::npos) return ids;
    start = comma + 1;
  }
}

Result<std::vector<SeriesBookProps>> decrypted_books(std::vector<SeriesBookResult>&& rows, const std::string& key) {
  std::vector<SeriesBookProps> books;
  books.reserve(rows.size());
  for (auto& row : rows) {
    auto title = decrypt_unless_empty(row.title, key);
    if (!title) return fail(title.error());
    auto cover = decrypt_if_present(row.cover_image, key);
    if (!cover) return fail(cover.error());
    books.push_back({std::move(row.book_id), std::move(*title), row.book_order, std::move(*cover)});
  }
  return books;
}

}  // namespace

Result<std::string> create_series(db::Connection& conn, const std::string& user_id, const std::string& name,
                                  const std::optional<std::string>& description,
                                  const std::optional<std::vector<std::string>>& book_ids, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  const std::string series_id = helpers::create_unique_id();
  auto encrypted_name = crypto::encryption::encrypt_data_with_user_key(name, *key);
  if (!encrypted_name) return fail(encrypted_name.error());
  const std::string hashed_name = crypto::encryption::hash_element(name);
  auto encrypted_description = stored_description(description, *key);
  if (!encrypted_description) return fail(encrypted_description.error());
  const std::int64_t now = helpers::timestamp_in_seconds();

  return db::in_transaction(conn, [&]() -> Result<std::string> {
    auto inserted =
        repo::insert_series(conn, series_id, user_id, *encrypted_name, hashed_name, *encrypted_description, now,
                            is_english);
    if (!inserted) return inserted;
    std::int64_t number = 1;
    for (const auto& book_id : book_ids.value_or(std::vector<std::string>{})) {
      auto linked = repo::add_book_to_series(conn, series_id, book_id, number++, now, is_english);
      if (!linked) return fail(linked.error());
    }
    return inserted;
  });
}

Result<bool> update_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                           const std::string& name, const std::string& description, bool is_english) {
  if (auto owned = check_owned(conn, user_id, series_id, is_english); !owned) return fail(owned.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto encrypted_name = crypto::encryption::encrypt_data_with_user_key(name, *key);
  if (!encrypted_name) return fail(encrypted_name.error());
  auto encrypted_description = stored_description(description, *key);
  if (!encrypted_description) return fail(encrypted_description.error());
  return repo::update_series(conn, user_id, series_id, *encrypted_name, crypto::encryption::hash_element(name),
                             *encrypted_description, helpers::timestamp_in_seconds(), is_english);
}

Result<bool> delete_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                           std::int64_t deleted_at, bool is_english) {
  if (auto owned = check_owned(conn, user_id, series_id, is_english); !owned) return fail(owned.error());
  return db::in_transaction(conn, [&]() -> Result<bool> {
    auto deleted = repo::delete_series(conn, user_id, series_id, is_english);
    if (!deleted || !*deleted) return deleted;
    auto recorded = tombstone::repo::insert(conn, series_id, "book_series", series_id, std::nullopt, user_id,
                                            deleted_at, is_english);
    if (!recorded) return fail(recorded.error());
    return true;
  });
}

Result<std::vector<SeriesListItemProps>> get_series_list(db::Connection& conn, const std::string& user_id,
                                                         bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto rows = repo::fetch_user_series(conn, user_id, is_english);
  if (!rows) return fail(rows.error());
  std::vector<SeriesListItemProps> list;
  list.reserve(rows->size());
  for (auto& row : *rows) {
    auto name = decrypt_unless_empty(row.name, *key);
    if (!name) return fail(name.error());
    auto description = decrypt_unless_empty(row.description, *key);
    if (!description) return fail(description.error());
    auto cover = decrypt_if_present(row.cover_image, *key);
    if (!cover) return fail(cover.error());
    list.push_back({std::move(row.series_id), std::move(*name), std::move(*description), std::move(*cover),
                    row.book_count, split_ids(row.book_ids)});
  }
  return list;
}

Result<std::vector<SeriesBookProps>> get_series_books(db::Connection& conn, const std::string& user_id,
                                                      const std::string& series_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  if (auto owned = check_owned(conn, user_id, series_id, is_english); !owned) return fail(owned.error());
  auto rows = repo::fetch_series_books(conn, user_id, series_id, is_english);
  if (!rows) return fail(rows.error());
  return decrypted_books(std::move(*rows), *key);
}

Result<SeriesDetailProps> get_series_detail(db::Connection& conn, const std::string& user_id,
                                            const std::string& series_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto series = repo::fetch_series_by_id(conn, user_id, series_id, is_english);
  if (!series) return fail(series.error());
  if (!*series) {
    return fail(error::AppError::internal(error::pick(is_english, "Series not found.", "Série non trouvée.")));
  }
  auto rows = repo::fetch_series_books(conn, user_id, series_id, is_english);
  if (!rows) return fail(rows.error());
  auto books = decrypted_books(std::move(*rows), *key);
  if (!books) return fail(books.error());
  auto name = decrypt_unless_empty((*series)->name, *key);
  if (!name) return fail(name.error());
  auto description = decrypt_unless_empty((*series)->description, *key);
  if (!description) return fail(description.error());
  auto cover = decrypt_if_present((*series)->cover_image, *key);
  if (!cover) return fail(cover.error());
  return SeriesDetailProps{std::move((*series)->series_id), std::move(*name), std::move(*description),
                           std::move(*cover), std::move(*books)};
}

Result<bool> add_book_to_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                                const std::string& book_id, std::int64_t order, bool is_english) {
  if (auto owned = check_owned(conn, user_id, series_id, is_english); !owned) return fail(owned.error());
  return repo::add_book_to_series(conn, series_id, book_id, order, helpers::timestamp_in_seconds(), is_english);
}

Result<bool> append_book_to_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                                   const std::string& book_id, bool is_english) {
  auto books = get_series_books(conn, user_id, series_id, is_english);
  if (!books) return fail(books.error());
  std::int64_t highest = 0;
  for (const auto& book : *books) highest = std::max(highest, book.order);
  auto added = add_book_to_series(conn, user_id, series_id, book_id, highest + 1, is_english);
  if (!added) return fail(added.error());
  return true;
}

Result<bool> update_books_order(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                                const std::vector<BooksOrderPost>& positions, bool is_english) {
  if (auto owned = check_owned(conn, user_id, series_id, is_english); !owned) return fail(owned.error());
  std::vector<BookOrderItem> items;
  items.reserve(positions.size());
  for (const auto& position : positions) items.push_back({position.book_id, position.order});
  const std::int64_t now = helpers::timestamp_in_seconds();
  return db::in_transaction(conn, [&] { return repo::update_books_order(conn, series_id, items, now, is_english); });
}

Result<bool> remove_book_from_series(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                                     const std::string& book_id, std::int64_t deleted_at, bool is_english) {
  if (auto owned = check_owned(conn, user_id, series_id, is_english); !owned) return fail(owned.error());
  return db::in_transaction(conn, [&]() -> Result<bool> {
    auto removed = repo::remove_book_from_series(conn, series_id, book_id, is_english);
    if (!removed || !*removed) return removed;
    const std::string link_id = series_id + "_" + book_id;
    auto recorded =
        tombstone::repo::insert(conn, link_id, "series_books", link_id, std::nullopt, user_id, deleted_at, is_english);
    if (!recorded) return fail(recorded.error());
    return true;
  });
}

}  // namespace domains::series::service
