/*
 * Applies a whole-series record set from the server to the local copy. The user's key is fetched
 * first, so a missing key fails even an empty set, which otherwise answers true at once. The
 * series id is then picked from the set, a field cipher and context are built, and
 * apply_series_lists runs inside one transaction that is committed only when the walk answered
 * true. series_of and is_empty only read the set's lists.
 */
#include "domains/sync_apply/series_service.hpp"

#include <optional>

#include "crypto/key_manager.hpp"
#include "domains/sync_apply/series_rows.hpp"

namespace domains::sync_apply::service {
namespace {

using series_exchange::CompleteSeries;

// The series a set is about: its series row's, else the first that one of
// its records names (children name only their parent).
std::optional<std::string> series_of(const CompleteSeries& set) {
  if (!set.series.empty()) return set.series.front().series_id;
  if (!set.seriesBooks.empty()) return set.seriesBooks.front().series_id;
  if (!set.seriesCharacters.empty()) return set.seriesCharacters.front().seriesId;
  if (!set.seriesWorlds.empty()) return set.seriesWorlds.front().series_id;
  if (!set.seriesLocations.empty()) return set.seriesLocations.front().series_id;
  if (!set.seriesSpells.empty()) return set.seriesSpells.front().seriesId;
  if (!set.seriesSpellTags.empty()) return set.seriesSpellTags.front().series_id;
  return std::nullopt;
}

bool is_empty(const CompleteSeries& set) {
  return set.series.empty() && set.seriesBooks.empty() && set.seriesCharacters.empty() &&
         set.seriesCharacterAttributes.empty() && set.seriesWorlds.empty() && set.seriesWorldElements.empty() &&
         set.seriesLocations.empty() && set.seriesLocationElements.empty() &&
         set.seriesLocationSubElements.empty() && set.seriesSpells.empty() && set.seriesSpellTags.empty();
}

}  // namespace

Result<bool> sync_series_from_server_to_client(db::Connection& conn, const std::string& user_id,
                                               CompleteSeries& set, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // Checked after the key lookup and before opening any transaction, so an empty set writes
  // nothing yet still answers true.
  if (is_empty(set)) return true;
  const auto series_id = series_of(set);
  // False, not an error: for example a set with only seriesCharacterAttributes reaches here with
  // no series id.
  if (!series_id) return false;
  crypto::FieldCipher cipher(*key);
  const series_exchange::SeriesContext context{conn, user_id, *series_id, cipher, *key, is_english};

  auto transaction = db::Transaction::begin(conn);
  if (!transaction) return fail(transaction.error());
  auto applied = apply_series_lists(context, set);
  // Leaving without a commit rolls every record back.
  if (!applied || !*applied) return applied;
  // A failed commit comes back as an error rather than false, so callers can tell it from a
  // refused record.
  if (auto committed = transaction->commit(); !committed) return fail(committed.error());
  return true;
}

}  // namespace domains::sync_apply::service
