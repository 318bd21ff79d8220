/*
 * Stores a whole downloaded book in the local database inside one transaction. It loads the user
 * key and keeps only the set's first book, then builds one exchange context around a field cipher.
 * It walks the lists of book_set_lists() in their order and calls each list's store for every row.
 * The shared Outcome stops the walk at the first failure or unwritten row, and the transaction is
 * committed only when every row was written.
 */
#include "domains/download/service.hpp"

#include "crypto/key_manager.hpp"
#include "error/message_pair.hpp"

namespace domains::download::service {
namespace {

using book::service::CompleteBook;

// What storing the lists ended on: a failure, a row not written, or neither.
struct Outcome {
  std::optional<error::AppError> failure;
  bool all_written = true;
  // Checked before each list, so once a list fails or leaves a row unwritten, every later list is
  // skipped whole.
  bool going() const { return !failure && all_written; }
};

}  // namespace

Result<bool> save_complete_book(db::Connection& conn, const std::string& user_id, CompleteBook& set,
                                bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // An empty set is refused before any transaction is opened, so nothing in the database is
  // touched.
  if (set.velkBooks.empty()) return fail(error::AppError::validation("No book data to download."));
  set.velkBooks.resize(1);  // further entries are not looked at
  // The context's book id; stores that call refuse_other_book turn away any row naming a different
  // book.
  const std::string book_id = set.velkBooks.front().book_id;
  crypto::FieldCipher cipher(*key);
  const exchange::Context context{conn, user_id, book_id, cipher, *key, is_english};

  auto transaction = db::Transaction::begin(conn);
  if (!transaction) return fail(transaction.error());
  Outcome outcome;
  auto store = [&](const auto& each) {
    if (!outcome.going()) return;
    // each.list is a pointer to a member of CompleteBook, so this walks that list of the received
    // set; rows are non-const because a store may encrypt texts and set the owner in place.
    for (auto& row : set.*(each.list)) {
      auto written = each.exchange.store(context, row);
      if (!written) {
        outcome.failure = written.error();
        return;
      }
      if (!*written) {
        outcome.all_written = false;
        return;
      }
    }
  };
  std::apply([&](const auto&... each) { (store(each), ...); }, book::service::book_set_lists());
  // Leaving without a commit rolls every row back.
  if (outcome.failure) return fail(*outcome.failure);
  if (!outcome.all_written) return false;
  if (auto committed = transaction->commit(); !committed) return fail(committed.error());
  return true;
}

}  // namespace domains::download::service
