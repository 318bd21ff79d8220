// The series location store: every statement on series_locations,
// series_location_elements and series_location_sub_elements. It writes
// what it is given and answers what is stored; each failure is Internal
// carrying the function's message pair. No function opens a transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/series_location/records.hpp"
#include "error/app_error.hpp"

namespace domains::series_location::repo {

using Text = const std::string&;
using OptionalText = const std::optional<std::string>&;

// ---- the service's statements ----

// Each list in the order its rows were made.

Result<std::vector<SeriesLocationResult>> fetch_locations(db::Connection& conn, Text user_id, Text series_id,
                                                          bool is_english);
Result<std::vector<SeriesLocationElementResult>> fetch_elements(db::Connection& conn, Text user_id, Text section_id,
                                                                bool is_english);
Result<std::vector<SeriesLocationSubElementResult>> fetch_sub_elements(db::Connection& conn, Text user_id,
                                                                       Text element_id, bool is_english);

// Each answers the id it was given once a row is written; an absent
// description is stored as NULL.
Result<std::string> insert_location(db::Connection& conn, Text section_id, Text series_id, Text user_id, Text name,
                                    Text name_hash, std::int64_t last_update, bool is_english);
Result<std::string> insert_element(db::Connection& conn, Text element_id, Text section_id, Text user_id, Text name,
                                   Text name_hash, OptionalText description, std::int64_t last_update,
                                   bool is_english);
Result<std::string> insert_sub_element(db::Connection& conn, Text sub_element_id, Text element_id, Text user_id,
                                       Text name, Text name_hash, OptionalText description, std::int64_t last_update,
                                       bool is_english);

// True when the user's row went (children by cascade; linked book sections
// lose their link).
Result<bool> delete_location(db::Connection& conn, Text user_id, Text section_id, bool is_english);
Result<bool> delete_element(db::Connection& conn, Text user_id, Text element_id, bool is_english);
Result<bool> delete_sub_element(db::Connection& conn, Text user_id, Text sub_element_id, bool is_english);

// ---- synchronisation ----

Result<bool> series_location_exists(db::Connection& conn, Text user_id, Text section_id, bool is_english);
Result<bool> series_location_element_exists(db::Connection& conn, Text user_id, Text element_id, bool is_english);
Result<bool> series_location_sub_element_exists(db::Connection& conn, Text user_id, Text sub_element_id,
                                                bool is_english);

// Upserts on the primary key: an existing row takes the new name, hash,
// description and time, and keeps its parent and user.
Result<bool> insert_sync_series_location(db::Connection& conn, Text section_id, Text series_id, Text user_id,
                                         Text name, Text name_hash, std::int64_t last_update, bool is_english);
Result<bool> insert_sync_series_location_element(db::Connection& conn, Text element_id, Text section_id,
                                                 Text user_id, Text name, Text name_hash, OptionalText description,
                                                 std::int64_t last_update, bool is_english);
Result<bool> insert_sync_series_location_sub_element(db::Connection& conn, Text sub_element_id, Text element_id,
                                                     Text user_id, Text name, Text name_hash,
                                                     OptionalText description, std::int64_t last_update,
                                                     bool is_english);

// Rewrites the name (and description) and time of the user's row; the hash
// stays that of the former name.
Result<bool> update_sync_series_location(db::Connection& conn, Text section_id, Text user_id, Text name,
                                         std::int64_t last_update, bool is_english);
Result<bool> update_sync_series_location_element(db::Connection& conn, Text element_id, Text user_id, Text name,
                                                 OptionalText description, std::int64_t last_update,
                                                 bool is_english);
Result<bool> update_sync_series_location_sub_element(db::Connection& conn, Text sub_element_id, Text user_id,
                                                     Text name, OptionalText description, std::int64_t last_update,
                                                     bool is_english);

// Every series of the user at once.
Result<std::vector<SyncedSeriesLocationResult>> fetch_synced_series_locations(db::Connection& conn, Text user_id,
                                                                              bool is_english);
Result<std::vector<SyncedSeriesLocationElementResult>> fetch_synced_series_location_elements(db::Connection& conn,
                                                                                             Text user_id,
                                                                                             bool is_english);
Result<std::vector<SyncedSeriesLocationSubElementResult>> fetch_synced_series_location_sub_elements(
    db::Connection& conn, Text user_id, bool is_english);

// Whole rows of one series (the owner tested on the section only).
Result<std::vector<SeriesLocationsTableResult>> fetch_series_locations_table(db::Connection& conn, Text user_id,
                                                                             Text series_id, bool is_english);
Result<std::vector<SeriesLocationElementsTableResult>> fetch_series_location_elements_by_series_id(
    db::Connection& conn, Text user_id, Text series_id, bool is_english);
Result<std::vector<SeriesLocationSubElementsTableResult>> fetch_series_location_sub_elements_by_series_id(
    db::Connection& conn, Text user_id, Text series_id, bool is_english);

}  // namespace domains::series_location::repo
