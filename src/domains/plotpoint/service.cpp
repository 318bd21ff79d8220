/*
 * Stands between the plot point commands and the store. It encrypts and hashes titles with the
 * user's key before an insert, and it turns a removal into a deletion plus a tombstone under the
 * row's own book. It also decrypts a book's plot points and attaches to each the act links that
 * point at it.
 */
#include "domains/plotpoint/service.hpp"

#include "crypto/key_manager.hpp"
#include "crypto/field_cipher.hpp"
#include "domains/act/stored_title.hpp"
#include "domains/plotpoint/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::plotpoint::service {

using act::service::ActChapter;
using act::service::PlotPointProps;

Result<std::string> add_new_plot_point(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                       const std::string& incident_id, const std::string& title,
                                       const std::optional<std::string>& plot_point_id, bool is_english) {
  // The key is fetched on each call, and without it nothing is inserted.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto stored = act::stored_title(title, *key);
  if (!stored) return fail(stored.error());
  // last_update is stamped here in whole seconds at the moment of the add.
  return repo::insert_new_plot_point(conn, helpers::create_unique_id(plot_point_id), user_id, book_id,
                                     stored->encrypted, stored->hash, incident_id, helpers::timestamp_in_seconds(),
                                     is_english);
}

Result<bool> remove_plot_point(db::Connection& conn, const std::string& user_id, const std::string& plot_point_id,
                               std::int64_t deleted_at, bool is_english) {
  // The lookup runs before the deletion because once the row is gone, its book can no longer be
  // read.
  auto book_id = repo::fetch_plot_point_book_id(conn, user_id, plot_point_id, is_english);
  if (!book_id) return fail(book_id.error());
  if (!*book_id) return false;
  return tombstone::service::delete_with_tombstone(
      conn, user_id, {"book_plot_points", plot_point_id, *book_id, deleted_at}, is_english,
      [&] { return repo::delete_plot_point(conn, user_id, plot_point_id, is_english); });
}

Result<std::vector<PlotPointProps>> get_plot_points(db::Connection& conn, const std::string& user_id,
                                                    const std::string& book_id, const std::vector<ActChapter>& links,
                                                    bool is_english) {
  auto rows = repo::fetch_all_plot_points(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  std::vector<PlotPointProps> plot_points;
  plot_points.reserve(rows->size());
  for (auto& row : *rows) {
    std::vector<ActChapter> chapters;
    // Each row scans the whole link list, so with links for plot points a, b, a, the row of a gets
    // the first and third links in that order.
    for (const auto& link : links) {
      if (link.plotPointId == row.plot_point_id) chapters.push_back(link);
    }
    auto title = cipher.decrypt(row.title);
    auto summary = cipher.decrypt(row.summary);
    plot_points.push_back(PlotPointProps{std::move(row.plot_point_id), std::move(title), std::move(summary),
                                         std::move(row.linked_incident_id), std::move(chapters)});
  }
  // The cipher gathers decryption failures, and they are checked once after the loop; any one of
  // them fails the whole list.
  if (auto failed = cipher.failure()) return fail(*failed);
  return plot_points;
}

}  // namespace domains::plotpoint::service
