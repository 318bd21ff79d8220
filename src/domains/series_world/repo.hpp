// The series world store: every statement on series_worlds and
// series_world_elements. It writes exactly what it is given and answers
// exactly what is stored; encryption, hashes, ids and times are the
// callers'. Each failure is Internal carrying the operation's message pair.
// No operation opens a transaction: the services wrap what must be atomic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/series_world/records.hpp"
#include "error/app_error.hpp"

namespace domains::series_world::repo {

// ---- the service's operations ----

// One row per element of the series' worlds, one with absent element
// fields for a world without elements.
Result<std::vector<SeriesWorldResult>> fetch_worlds(db::Connection& conn, const std::string& user_id,
                                                    const std::string& series_id, bool is_english);

Result<bool> check_world_exist(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                               const std::string& name_hash, bool is_english);

// Answers the world id; the five texts start as NULL.
Result<std::string> insert_new_world(db::Connection& conn, const std::string& world_id, const std::string& user_id,
                                     const std::string& series_id, const std::string& encrypted_name,
                                     const std::string& name_hash, std::int64_t last_update, bool is_english);

// Answers the element id; the type is stored as given, no description as NULL.
Result<std::string> insert_element(db::Connection& conn, const WorldElementColumns& element, bool is_english);

// Rewrites the name, its hash and the five texts (an absent one becomes
// NULL). False when no world of the user has that id.
Result<bool> update_world(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                          const WorldTextColumns& texts, std::int64_t last_update, bool is_english);

Result<bool> delete_element(db::Connection& conn, const std::string& user_id, const std::string& element_id,
                            bool is_english);

// ---- rows as stored, for the exchange of series and the synchronisation ----

Result<bool> series_world_exists(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                                 bool is_english);
Result<bool> series_world_element_exists(db::Connection& conn, const std::string& user_id,
                                         const std::string& element_id, bool is_english);

// Upserts on the id alone: an existing row keeps its parent and its user.
Result<bool> insert_sync_series_world(db::Connection& conn, const SeriesWorldsTableResult& row, bool is_english);
Result<bool> insert_sync_series_world_element(db::Connection& conn, const SeriesWorldElementsTableResult& row,
                                              bool is_english);

// Rewrites of received rows; the name hashes (and an element's section) stay.
Result<bool> update_sync_series_world(db::Connection& conn, const std::string& world_id, const std::string& user_id,
                                      const SeriesWorldSyncUpdate& values, bool is_english);
Result<bool> update_sync_series_world_element(db::Connection& conn, const std::string& element_id,
                                              const std::string& user_id, const SeriesWorldElementSyncUpdate& values,
                                              bool is_english);

// Every series world / element of the user, over all series.
Result<std::vector<SyncedSeriesWorldResult>> fetch_synced_series_worlds(db::Connection& conn,
                                                                        const std::string& user_id, bool is_english);
Result<std::vector<SyncedSeriesWorldElementResult>> fetch_synced_series_world_elements(db::Connection& conn,
                                                                                       const std::string& user_id,
                                                                                       bool is_english);

// Whole rows of one series for the upload; elements by their world's owner.
Result<std::vector<SeriesWorldsTableResult>> fetch_series_worlds_table(db::Connection& conn,
                                                                       const std::string& user_id,
                                                                       const std::string& series_id, bool is_english);
Result<std::vector<SeriesWorldElementsTableResult>> fetch_series_world_elements_by_series_id(
    db::Connection& conn, const std::string& user_id, const std::string& series_id, bool is_english);

}  // namespace domains::series_world::repo
