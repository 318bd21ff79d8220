// The rules around the plot point store: title encryption and hash, ids,
// times, the tombstone of a removal and the decrypted list of act 3.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/act/records.hpp"
#include "error/app_error.hpp"

namespace domains::plotpoint::service {

// The supplied id (the empty text too) or a new one; the duplicate title
// check runs either way. `incident_id` is stored as given, "" for none.
Result<std::string> add_new_plot_point(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                       const std::string& incident_id, const std::string& title,
                                       const std::optional<std::string>& plot_point_id, bool is_english);

// Deletes the user's plot point and records its tombstone under the row's
// own book, both or neither; false when nothing matched.
Result<bool> remove_plot_point(db::Connection& conn, const std::string& user_id, const std::string& plot_point_id,
                               std::int64_t deleted_at, bool is_english);

// The book's plot points, each with the given links whose plotPointId is
// its id, in the order given.
Result<std::vector<act::service::PlotPointProps>> get_plot_points(db::Connection& conn, const std::string& user_id,
                                                                  const std::string& book_id,
                                                                  const std::vector<act::service::ActChapter>& links,
                                                                  bool is_english);

}  // namespace domains::plotpoint::service
