// How one server record of a book is applied to the local store: found by
// its id (or, for the tables that have one, by its natural key), then
// rewritten in place, or stored as new through the table's own exchange.
// A record whose local row lives in another book is refused, never moved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "db/statements.hpp"
#include "domains/exchange/row_exchange.hpp"
#include "error/message_pair.hpp"

namespace domains::sync_apply {

namespace ex = domains::exchange;

// Where a received record's row stands locally.
struct Located {
  enum class Where { absent, here, elsewhere } where = Where::absent;
  std::string local_id;  // the row to rewrite, when here

  static Located absent() { return {}; }
  static Located here(std::string id) { return {Where::here, std::move(id)}; }
  static Located elsewhere() { return {Where::elsewhere, {}}; }
};

// The look-ups of one table, fixed texts of the caller: `in_book` yields a
// row for ?1 the id, ?2 the book, ?3 the user when the row is the user's in
// the book; `anywhere` for ?1 the id, ?2 the user when the user has it at all.
struct Place {
  std::string_view in_book;
  std::string_view anywhere;
};

Result<Located> locate_by_id(const ex::Context& context, const Place& place, const std::string& id);

// The same for any record set: `whole_id` (the book or the series being
// applied) stands for ?2 of `in_book`.
Result<Located> locate_in(db::Connection& conn, const std::string& user_id, const std::string& whole_id,
                          bool is_english, const Place& place, const std::string& id);

// As locate_by_id, and when the id is not the user's anywhere, the row that
// `natural` (?1 the book, ?2 the user, then `keys`) names in the book.
template <typename... Keys>
Result<Located> locate_by_id_then(const ex::Context& context, const Place& place, const std::string& id,
                                  std::string_view natural, const Keys&... keys);

inline constexpr error::MessagePair rewrite_failed{"Unable to apply a record of the book.",
                                                   "Impossible d'appliquer un élément du livre."};

// Rewrites the local row `local_id` of the user with every carried column of
// `row` (the user as owner, `Sealed` encrypted); `where` is the fixed
// " WHERE <id>=? AND <owner>=?" of the table. Columns that do not travel
// (series links, a version's time spent) stay as stored.
template <auto Owner, auto... Sealed, typename Row>
Result<bool> rewrite(const ex::Context& context, Row& row, std::string_view where, const std::string& local_id) {
  row.*Owner = context.user_id;
  if constexpr (sizeof...(Sealed) > 0) ex::seal_texts<Sealed...>(context.cipher, row);
  if (const auto& failed = context.cipher.failure()) return fail(*failed);
  return db::changed_rows(
      db::update_row(context.conn, row, where, rewrite_failed, context.is_english, local_id, context.user_id));
}

// Applies every row of every list of `set` in the order of `lists` (each
// names its member list), through `apply_record(each, row)`; stops at the
// first failure or the first row answered false, and answers it.
template <typename Set, typename Lists, typename ApplyRecord>
Result<bool> apply_lists(Set& set, const Lists& lists, ApplyRecord apply_record) {
  std::optional<error::AppError> failure;
  bool all_written = true;
  auto apply = [&](const auto& each) {
    for (auto& row : set.*(each.list)) {
      if (failure || !all_written) return;
      auto written = apply_record(each, row);
      if (!written) {
        failure = written.error();
      } else if (!*written) {
        all_written = false;
      }
    }
  };
  std::apply([&](const auto&... each) { (apply(each), ...); }, lists);
  if (failure) return fail(*failure);
  return all_written;
}

// ---- template definitions ----

constexpr error::MessagePair locate_failed{"Unable to look up a record of the book.",
                                           "Impossible de rechercher un élément du livre."};

template <typename... Keys>
Result<Located> locate_by_id_then(const ex::Context& context, const Place& place, const std::string& id,
                                  std::string_view natural, const Keys&... keys) {
  auto located = locate_by_id(context, place, id);
  if (!located || located->where != Located::Where::absent) return located;
  auto found = db::select_value<std::string>(context.conn, natural, locate_failed, context.is_english,
                                             context.book_id, context.user_id, keys...);
  if (!found) return fail(found.error());
  if (*found) return Located::here(std::move(**found));
  return Located::absent();
}

}  // namespace domains::sync_apply
