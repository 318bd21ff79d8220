/*
 * Answers whether a received row belongs to the book being stored, with a localised validation
 * error when it does not. Rows that name their book are compared with the context's id. A row that
 * only names a parent is checked with a SELECT 1 query, bound to the parent id, the context's book
 * and the user as ?1 to ?3.
 */
#include "domains/exchange/row_exchange.hpp"

#include "db/statements.hpp"
#include "error/message_pair.hpp"

namespace domains::exchange {
namespace {

constexpr error::MessagePair other_book{"A record of the set belongs to another book.",
                                        "Un élément de l'ensemble appartient à un autre livre."};
constexpr error::MessagePair parent_check_failed{"Unable to check the book of a record.",
                                                 "Impossible de vérifier le livre d'un élément."};

}  // namespace

std::unexpected<error::AppError> other_book_refusal(const Context& context) {
  return fail(error::AppError::validation(error::pick(context.is_english, other_book.english, other_book.french)));
}

Result<void> refuse_other_book(const Context& context, const std::optional<std::string>& row_book_id) {
  // An absent book id compares unequal to the context's id, so a row without a book is refused as
  // well.
  if (row_book_id != context.book_id) return other_book_refusal(context);
  return {};
}

Result<void> refuse_parent_outside_book(const Context& context, std::string_view parent_table,
                                        std::string_view id_column, std::string_view owner_column,
                                        const std::string& parent_id) {
  // Only the caller's fixed table and column names are pasted into the text; the ids stay bound
  // parameters.
  const std::string sql = "SELECT 1 FROM " + std::string(parent_table) + " WHERE " + std::string(id_column) +
                          "=?1 AND book_id=?2 AND " + std::string(owner_column) + "=?3";
  return refuse_unless_in_book(context, sql, parent_id);
}

Result<void> refuse_unless_in_book(const Context& context, std::string_view lookup, const std::string& parent_id) {
  auto found = db::select_any(context.conn, lookup, parent_check_failed, context.is_english, parent_id,
                              context.book_id, context.user_id);
  if (!found) return fail(found.error());
  // No matching row means the parent is missing, another user's or in another book, and all three
  // get the same refusal; a failed query keeps its own error instead.
  if (!*found) return other_book_refusal(context);
  return {};
}

}  // namespace domains::exchange
