/*
 * Gathers every table of one book for upload. It loads the user's key, builds one exchange context
 * over it, then visits each entry of book_set_lists in order. Each entry's exchange reads its rows
 * into the CompleteBook member the entry points to. The first failure is kept and later entries
 * skip their reads.
 */
#include "domains/upload/service.hpp"

#include "crypto/key_manager.hpp"

namespace domains::upload::service {

using book::service::CompleteBook;

Result<CompleteBook> upload_book_for_sync(db::Connection& conn, const std::string& user_id,
                                          const std::string& book_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  const exchange::Context context{conn, user_id, book_id, cipher, *key, is_english};

  CompleteBook set;
  std::optional<error::AppError> failure;
  auto gather = [&](const auto& each) {
    // Once a failure is held, later tables are not read at all.
    if (failure) return;
    auto rows = each.exchange.gather(context);
    if (!rows) {
      failure = rows.error();
      return;
    }
    // `each.list` is a pointer to a CompleteBook member, so each entry fills its own list.
    set.*(each.list) = std::move(*rows);
  };
  // The fold runs `gather` over the tuple's entries left to right, one call per table.
  std::apply([&](const auto&... each) { (gather(each), ...); }, book::service::book_set_lists());
  if (failure) return fail(*failure);
  return set;
}

}  // namespace domains::upload::service
