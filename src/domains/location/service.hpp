// The book location service: reads the user key, hashes and encrypts names
// and descriptions, makes ids and times, groups and decrypts the joined
// rows of the tree. Each command's writes are one transaction.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/location/records.hpp"
#include "error/app_error.hpp"

namespace domains::location::service {

using Text = const std::string&;
using OptionalText = const std::optional<std::string>&;

// The book's tree with its location switch (false without a switch row).
Result<LocationListResponse> get_all_locations(db::Connection& conn, Text user_id, Text book_id, bool is_english);

// The flat list of the book's elements for the chapter tag picker: an
// element without sub-elements stands for itself, an element with
// sub-elements is stood for by each of them; every id at most once.
Result<std::vector<SubElement>> get_location_tags(db::Connection& conn, Text user_id, Text book_id, bool is_english);

// Each answers the id (the given one, else a new UUID).
Result<std::string> add_location_section(db::Connection& conn, Text user_id, Text name, Text book_id, bool is_english,
                                         OptionalText id, OptionalText series_location_id);
Result<std::string> add_location_element(db::Connection& conn, Text user_id, Text section_id, Text name,
                                         bool is_english, OptionalText id);
Result<std::string> add_location_sub_element(db::Connection& conn, Text user_id, Text element_id, Text name,
                                             bool is_english, OptionalText id);

// Rewrites the names and descriptions of every listed row that exists;
// all or nothing. Links, parents and unlisted rows stay as they are.
Result<UpdateLocationsResult> update_location_section(db::Connection& conn, Text user_id,
                                                      const std::vector<LocationProps>& locations, bool is_english);

// Sets the section's name (when given) and link (when given); true when the
// section exists.
Result<bool> update_section_with_series_link(db::Connection& conn, Text user_id, Text section_id, OptionalText name,
                                             OptionalText series_location_id, bool is_english);

// Each deletes the user's row (its children by cascade) and records its
// tombstone in the same transaction; false, and no tombstone, when no row.
Result<bool> delete_location_section(db::Connection& conn, Text user_id, Text section_id, Text book_id,
                                     std::int64_t deleted_at, bool is_english);
Result<bool> delete_location_element(db::Connection& conn, Text user_id, Text element_id, Text book_id,
                                     std::int64_t deleted_at, bool is_english);
Result<bool> delete_location_sub_element(db::Connection& conn, Text user_id, Text sub_element_id, Text book_id,
                                         std::int64_t deleted_at, bool is_english);

}  // namespace domains::location::service
