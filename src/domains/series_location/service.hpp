// The series location service: the user key, ids, hashes and encryption
// of the adds, and the decrypted tree of the listing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/series_location/records.hpp"
#include "error/app_error.hpp"

namespace domains::series_location::service {

using Text = const std::string&;
using OptionalText = const std::optional<std::string>&;

// The series' tree; the empty list for a series without sections.
Result<std::vector<SeriesLocationListProps>> get_location_list(db::Connection& conn, Text user_id, Text series_id,
                                                               bool is_english);

// Each makes a new UUID and answers it; a description is stored only when
// given (an empty one included).
Result<std::string> add_location_section(db::Connection& conn, Text user_id, Text series_id, Text name,
                                         bool is_english);
Result<std::string> add_element(db::Connection& conn, Text user_id, Text section_id, Text name, bool is_english,
                                OptionalText description);
Result<std::string> add_sub_element(db::Connection& conn, Text user_id, Text element_id, Text name, bool is_english,
                                    OptionalText description);

// Each deletes the user's row with its tombstone (no book) in one
// transaction; false, and no tombstone, when no row.
Result<bool> delete_location(db::Connection& conn, Text user_id, Text section_id, std::int64_t deleted_at,
                             bool is_english);
Result<bool> delete_element(db::Connection& conn, Text user_id, Text element_id, std::int64_t deleted_at,
                            bool is_english);
Result<bool> delete_sub_element(db::Connection& conn, Text user_id, Text sub_element_id, std::int64_t deleted_at,
                                bool is_english);

}  // namespace domains::series_location::service
