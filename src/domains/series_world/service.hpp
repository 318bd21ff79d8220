// Series worlds: a series' worlds listed decrypted and grouped under the
// twelve sections (codes 0 to 11), worlds added with a name new to the
// series, their name and texts rewritten, elements added under the code
// given and deleted with their tombstone. Each command's writes are one
// transaction (a savepoint when called inside another's).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/series_world/records.hpp"
#include "error/app_error.hpp"

namespace domains::series_world::service {

// The worlds in the order of their first row, elements in row order; an
// element whose code names no section is left out.
Result<std::vector<SeriesWorldListProps>> get_world_list(db::Connection& conn, const std::string& user_id,
                                                         const std::string& series_id, bool is_english);

// "A world with this name already exists." when the series has the name.
Result<std::string> add_world(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                              const std::string& name, bool is_english);

// A text left out of `world` clears the stored one; the elements stay.
Result<bool> update_world(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                          const SeriesWorldUpdateProps& world, bool is_english);

// The type is stored as given; a description given (also empty) is
// encrypted, none is NULL.
Result<std::string> add_element(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                                std::int64_t element_type, const std::string& name,
                                const std::optional<std::string>& description, bool is_english);

// Deletes the element and records its "series_world_elements" tombstone
// (no book); false when the user has no element of that id.
Result<bool> delete_element(db::Connection& conn, const std::string& user_id, const std::string& element_id,
                            std::int64_t deleted_at, bool is_english);

}  // namespace domains::series_world::service
