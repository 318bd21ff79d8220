/*
 * Moves a whole series between the local tables and a CompleteSeries set. Both calls fetch the
 * user's key, build one SeriesContext around it and walk series_set_lists(). That function returns
 * a tuple whose entries each pair a member pointer into CompleteSeries with an exchange that
 * gathers or stores that list. Gathering fills the lists in the tuple's order. Storing writes them
 * in the same order inside one transaction and commits only when every row was written.
 */
#include "domains/series_exchange/service.hpp"

#include <optional>

#include "crypto/key_manager.hpp"
#include "domains/series_exchange/exchange.hpp"
#include "error/message_pair.hpp"

namespace domains::series_exchange::service {
namespace {

constexpr error::MessagePair no_series_to_store{"No series data to download.", "Aucune série à télécharger."};

}  // namespace

Result<CompleteSeries> get_complete_series_for_upload(db::Connection& conn, const std::string& user_id,
                                                      const std::string& series_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  const SeriesContext context{conn, user_id, series_id, cipher, *key, is_english};

  CompleteSeries set;
  std::optional<error::AppError> failure;
  auto gather = [&](const auto& each) {
    // Once one list has failed, the later gathers do nothing, so the error returned is the first
    // one.
    if (failure) return;
    auto rows = each.exchange.gather(context);
    if (!rows) {
      failure = rows.error();
      return;
    }
    // `each.list` points to a member of CompleteSeries, so the rows land in the list this tuple
    // entry names.
    set.*(each.list) = std::move(*rows);
  };
  std::apply([&](const auto&... each) { (gather(each), ...); }, series_set_lists());
  if (failure) return fail(*failure);
  return set;
}

Result<bool> save_complete_series(db::Connection& conn, const std::string& user_id, CompleteSeries& set,
                                  bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  if (set.series.empty()) {
    return fail(error::AppError::validation(error::pick(is_english, no_series_to_store.english, no_series_to_store.french)));
  }
  set.series.resize(1);  // further entries are not looked at
  // Every row stored below is checked against this one series id through the context.
  const std::string series_id = set.series.front().series_id;
  crypto::FieldCipher cipher(*key);
  const SeriesContext context{conn, user_id, series_id, cipher, *key, is_english};

  auto transaction = db::Transaction::begin(conn);
  if (!transaction) return fail(transaction.error());
  std::optional<error::AppError> failure;
  bool all_written = true;
  auto store = [&](const auto& each) {
    for (auto& row : set.*(each.list)) {
      // This is checked per row, so storing stops at the first error or the first row not written.
      // Each later list then returns on its first row.
      if (failure || !all_written) return;
      auto written = each.exchange.store(context, row);
      if (!written) {
        failure = written.error();
      } else if (!*written) {
        all_written = false;
      }
    }
  };
  std::apply([&](const auto&... each) { (store(each), ...); }, series_set_lists());
  // Leaving without a commit rolls every row back.
  if (failure) return fail(*failure);
  if (!all_written) return false;
  if (auto committed = transaction->commit(); !committed) return fail(committed.error());
  return true;
}

}  // namespace domains::series_exchange::service
