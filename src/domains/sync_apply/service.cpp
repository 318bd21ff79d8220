/*
 * Applies a whole-book record set from the server to a book the user already keeps locally. The
 * key is fetched first, then the set's first book record names the book, which must exist for the
 * user. The lists are written by apply_book_lists inside one transaction, committed only when that
 * answered true.
 */
#include "domains/sync_apply/service.hpp"

#include "crypto/key_manager.hpp"
#include "domains/book/repo.hpp"
#include "domains/sync_apply/book_rows.hpp"

namespace domains::sync_apply::service {

Result<bool> sync_book_from_server_to_client(db::Connection& conn, const std::string& user_id,
                                             book::service::CompleteBook& set, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // Checked after the key lookup, so a key failure wins over an empty set.
  if (set.velkBooks.empty()) return false;
  const std::string book_id = set.velkBooks.front().book_id;
  // An unknown book is an error, not false; error::pick chooses the message text by is_english.
  if (!book::repo::is_book_exist(conn, user_id, book_id)) {
    return fail(error::AppError::not_found(error::pick(is_english, "Book not found.", "Livre non trouvé.")));
  }
  crypto::FieldCipher cipher(*key);
  const exchange::Context context{conn, user_id, book_id, cipher, *key, is_english};

  auto transaction = db::Transaction::begin(conn);
  if (!transaction) return fail(transaction.error());
  auto applied = apply_book_lists(context, set);
  // Leaving without a commit rolls every record back.
  if (!applied || !*applied) return applied;
  if (auto committed = transaction->commit(); !committed) return fail(committed.error());
  return true;
}

}  // namespace domains::sync_apply::service
