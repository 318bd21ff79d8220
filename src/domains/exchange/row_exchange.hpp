// How one table of a book travels in the whole-book record set: each domain
// declares, next to its own store, a RowExchange for each of its tables (how
// its rows are gathered with their texts decrypted, and how one received row
// is stored with its texts encrypted and the signed-in user as its owner).
// The record set (book::service::CompleteBook) lists them; the gatherer and
// the storer only walk that list.
//
//   using Row = repo::BookIssuesTable;
//   inline constexpr exchange::RowExchange<Row> issues{
//       exchange::gather_opened<Row, repo::fetch_book_issues, &Row::name>,
//       exchange::store_sealed<Row, repo::insert_sync_issue, &Row::author_id, &Row::name>};
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "crypto/field_cipher.hpp"
#include "db/sqlite.hpp"
#include "error/app_error.hpp"

namespace domains::exchange {

// One gathering or storing call: the user's connection, the book it is
// about, and one cipher under the user key for every text of the call.
struct Context {
  db::Connection& conn;
  const std::string& user_id;
  const std::string& book_id;
  crypto::FieldCipher& cipher;
  const std::string& key_text;  // the key of `cipher`, for row converters of their own
  bool is_english = false;
};

template <typename Row>
struct RowExchange {
  // Every row of the book, texts decrypted; the first failure ends it.
  Result<std::vector<Row>> (*gather)(const Context&);
  // Writes one received row (its texts encrypted, the user as its owner).
  // False when no row was written; a row of another book is refused.
  Result<bool> (*store)(const Context&, Row&);
};

// ---- the texts of a row ----

// Decrypts the named members in place: a text always (the empty text reads
// as itself, never decrypted), an optional text when present.
template <auto... Members, typename Row>
void open_texts(crypto::FieldCipher& cipher, Row& row) {
  auto open = [&](auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, std::string>) {
      value = cipher.decrypt(value);
    } else {
      value = cipher.decrypt_if_present(value);
    }
  };
  (open(row.*Members), ...);
}

// As open_texts, and an optional text that is empty travels as null.
template <auto... Members, typename Row>
void open_texts_blank_as_null(crypto::FieldCipher& cipher, Row& row) {
  auto open = [&](std::optional<std::string>& value) {
    value = cipher.decrypt_if_present(value);
    if (value && value->empty()) value.reset();
  };
  (open(row.*Members), ...);
}

// Decrypts the named optional members in place, a stored NULL or empty text
// travelling as null (it is never decrypted); a stored cipher of the empty
// text travels as the empty text.
template <auto... Members, typename Row>
void open_texts_unless_blank(crypto::FieldCipher& cipher, Row& row) {
  auto open = [&](std::optional<std::string>& value) {
    if (value && value->empty()) value.reset();
    value = cipher.decrypt_if_present(value);
  };
  (open(row.*Members), ...);
}

// Encrypts the named members in place: a text always, an optional text when
// present (the empty text too); an absent one stays NULL.
template <auto... Members, typename Row>
void seal_texts(crypto::FieldCipher& cipher, Row& row) {
  auto seal = [&](auto& value) {
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, std::string>) {
      value = cipher.encrypt(value);
    } else if (value) {
      value = cipher.encrypt(*value);
    }
  };
  (seal(row.*Members), ...);
}

// The cipher's first failure as the answer, else `value`.
template <typename T>
Result<T> unless_cipher_failed(const Context& context, T&& value) {
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return std::forward<T>(value);
}

// ---- belonging to the book ----

// Refuses a received row that names another book than the one stored or
// applied: a set must never write into a second book of the user.
Result<void> refuse_other_book(const Context& context, const std::optional<std::string>& row_book_id);
// The refusal itself, for a row found in another book by other means.
std::unexpected<error::AppError> other_book_refusal(const Context& context);

// Refuses a received row whose parent (`parent_id` in `parent_table`) is not
// a row of the user in the book (stored earlier in the same call, parents
// go first). `parent_table`, `id_column`, `owner_column` are fixed names of
// the caller, never outside text.
Result<void> refuse_parent_outside_book(const Context& context, std::string_view parent_table,
                                        std::string_view id_column, std::string_view owner_column,
                                        const std::string& parent_id);

// As refuse_parent_outside_book, for a parent found through its own
// parent: `lookup` (fixed text of the caller) yields a row for ?1 the
// parent's id, ?2 the book, ?3 the user when the parent is in the book.
Result<void> refuse_unless_in_book(const Context& context, std::string_view lookup, const std::string& parent_id);

// The gather of a table read by `fetch` (connection, user, book, language),
// its `Members` opened.
template <typename Row, auto Fetch, auto... Members>
Result<std::vector<Row>> gather_opened(const Context& context) {
  auto rows = Fetch(context.conn, context.user_id, context.book_id, context.is_english);
  if (!rows) return fail(rows.error());
  for (auto& row : *rows) open_texts<Members...>(context.cipher, row);
  return unless_cipher_failed(context, std::move(*rows));
}

// The store of a row that names its book: refused for another book, the
// owner set to the user, `Members` sealed, then `Insert` (connection, row,
// language).
template <typename Row, auto Insert, auto Owner, auto... Members>
Result<bool> store_sealed(const Context& context, Row& row) {
  if (auto refused = refuse_other_book(context, row.book_id); !refused) return fail(refused.error());
  row.*Owner = context.user_id;
  seal_texts<Members...>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return Insert(context.conn, row, context.is_english);
}

}  // namespace domains::exchange
