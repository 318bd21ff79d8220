// The book location store: every statement on book_location,
// location_element and location_sub_element. It writes what it is given and
// answers what is stored; encryption, hashes, ids and times are the
// callers'. Each failure is Internal carrying the function's message pair;
// SQLite's own text is never passed on. No function opens a transaction:
// the services wrap what must be atomic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/location/records.hpp"
#include "error/app_error.hpp"

namespace domains::location::repo {

using Text = const std::string&;
using OptionalText = const std::optional<std::string>&;

// ---- the commands' statements ----

// One row per sub-element, per element without sub-elements and per
// section without elements, in the order the rows were made; only the
// section is filtered by user and book.
Result<std::vector<LocationQueryResult>> get_location(db::Connection& conn, Text user_id, Text book_id,
                                                      bool is_english);
// Every element of the book's sections, once per sub-element or once alone.
Result<std::vector<LocationElementQueryResult>> fetch_location_tags(db::Connection& conn, Text user_id, Text book_id,
                                                                    bool is_english);

// Each answers the id it was given once a row is written; a new element's or
// sub-element's description is the empty text.
Result<std::string> insert_location(db::Connection& conn, Text user_id, Text section_id, Text book_id, Text name,
                                    Text name_hash, std::int64_t last_update, OptionalText series_location_id,
                                    bool is_english);
Result<std::string> insert_location_element(db::Connection& conn, Text user_id, Text element_id, Text section_id,
                                            Text name, Text name_hash, std::int64_t last_update, bool is_english);
Result<std::string> insert_location_sub_element(db::Connection& conn, Text user_id, Text sub_element_id,
                                                Text element_id, Text name, Text name_hash, std::int64_t last_update,
                                                bool is_english);

// True when a row of this id and user matched (even with equal values).
Result<bool> update_location_section(db::Connection& conn, Text user_id, Text section_id, Text name, Text name_hash,
                                     std::int64_t last_update, bool is_english);
Result<bool> update_location_element(db::Connection& conn, Text user_id, Text element_id, Text name, Text name_hash,
                                     Text description, std::int64_t last_update, bool is_english);
Result<bool> update_location_sub_element(db::Connection& conn, Text user_id, Text sub_element_id, Text name,
                                         Text name_hash, Text description, std::int64_t last_update,
                                         bool is_english);
// Always sets last_update; the name and its hash only when both are given;
// the link only when given (it is never cleared here).
Result<bool> update_section_with_series_link(db::Connection& conn, Text user_id, Text section_id, OptionalText name,
                                             OptionalText name_hash, OptionalText series_location_id,
                                             std::int64_t last_update, bool is_english);

// True when the named row went; its children go by cascade.
Result<bool> delete_location_section(db::Connection& conn, Text user_id, Text section_id, bool is_english);
Result<bool> delete_location_element(db::Connection& conn, Text user_id, Text element_id, bool is_english);
Result<bool> delete_location_sub_element(db::Connection& conn, Text user_id, Text sub_element_id, bool is_english);

// ---- exchange and synchronisation ----

Result<std::vector<BookLocationTable>> fetch_book_locations(db::Connection& conn, Text user_id, Text book_id,
                                                            bool is_english);
// Only rows whose user is also their parent's and their section's.
Result<std::vector<LocationElementTable>> fetch_all_location_elements_by_book(db::Connection& conn, Text user_id,
                                                                              Text book_id, bool is_english);
Result<std::vector<LocationSubElementTable>> fetch_all_location_sub_elements_by_book(db::Connection& conn,
                                                                                     Text user_id, Text book_id,
                                                                                     bool is_english);

// Every book of the user at once.
Result<std::vector<SyncedLocationResult>> fetch_synced_locations(db::Connection& conn, Text user_id,
                                                                 bool is_english);
Result<std::vector<SyncedLocationElementResult>> fetch_synced_location_elements(db::Connection& conn, Text user_id,
                                                                                bool is_english);
Result<std::vector<SyncedLocationSubElementResult>> fetch_synced_location_sub_elements(db::Connection& conn,
                                                                                       Text user_id,
                                                                                       bool is_english);

// The row of that id whoever owns it (an empty list when none).
Result<std::vector<BookLocationTable>> fetch_complete_location_by_id(db::Connection& conn, Text section_id,
                                                                     bool is_english);
Result<std::vector<LocationElementTable>> fetch_complete_location_element_by_id(db::Connection& conn,
                                                                                Text element_id, bool is_english);
Result<std::vector<LocationSubElementTable>> fetch_complete_location_sub_element_by_id(db::Connection& conn,
                                                                                       Text sub_element_id,
                                                                                       bool is_english);

// Whether a row of that id belongs to the user.
Result<bool> is_location_exist(db::Connection& conn, Text user_id, Text section_id, bool is_english);
Result<bool> is_location_element_exist(db::Connection& conn, Text user_id, Text element_id, bool is_english);
Result<bool> is_location_sub_element_exist(db::Connection& conn, Text user_id, Text sub_element_id,
                                           bool is_english);

// Plain inserts of rows as received (an existing id is a failure; an
// absent description is stored as NULL; a section has no link).
Result<bool> insert_sync_location(db::Connection& conn, Text section_id, Text book_id, Text user_id, Text name,
                                  Text name_hash, std::int64_t last_update, bool is_english);
Result<bool> insert_sync_location_element(db::Connection& conn, Text element_id, Text section_id, Text user_id,
                                          Text name, Text name_hash, OptionalText description,
                                          std::int64_t last_update, bool is_english);
Result<bool> insert_sync_location_sub_element(db::Connection& conn, Text sub_element_id, Text element_id,
                                              Text user_id, Text name, Text name_hash, OptionalText description,
                                              std::int64_t last_update, bool is_english);

}  // namespace domains::location::repo
