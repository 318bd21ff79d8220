// Applying the lists of a whole-series record set to a series kept here.
#pragma once

#include "domains/series_exchange/exchange.hpp"

namespace domains::sync_apply {

// Walks the eleven lists, parents first. A record whose id the user has in
// another series (or under a parent outside this one) is refused, never
// moved; any other goes through its table's insert-or-update, which
// rewrites a row here whole. True when every record was written; false at
// the first that was not; the first failure otherwise. Opens no
// transaction: the caller's holds the whole walk.
Result<bool> apply_series_lists(const series_exchange::SeriesContext& context, series_exchange::CompleteSeries& set);

}  // namespace domains::sync_apply
