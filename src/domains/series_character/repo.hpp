// The series character store: every statement on series_characters and
// series_characters_attributes. Values arrive and leave in stored form; each
// failure is Internal carrying the operation's message pair. No operation
// opens a transaction: the service wraps what must be atomic.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/series_character/records.hpp"
#include "error/app_error.hpp"

namespace domains::series_character::repo {

// ---- the commands' operations ----

// A failing query is the operation's error, never a "no".
Result<bool> is_character_exist(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                                bool is_english);

// Answers the id given. An absent category is refused by the NOT NULL column.
Result<std::string> add_new_character(db::Connection& conn, const std::string& user_id,
                                      const std::string& character_id, const CharacterColumns& values,
                                      const std::string& series_id, std::int64_t last_update, bool is_english);

Result<bool> update_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              const CharacterColumns& values, std::int64_t last_update, bool is_english);

// The attribute rows first, then the character row; answers whether the
// character row went.
Result<bool> delete_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              bool is_english);

Result<std::string> insert_attribute(db::Connection& conn, const std::string& attr_id,
                                     const std::string& character_id, const std::string& user_id,
                                     const std::string& attribute_name, const std::string& attribute_value,
                                     std::int64_t last_update, bool is_english);

Result<bool> delete_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                              bool is_english);

Result<std::vector<SeriesCharacterResult>> fetch_characters(db::Connection& conn, const std::string& user_id,
                                                            const std::string& series_id, bool is_english);

Result<std::vector<SeriesCharacterAttributeResult>> fetch_attributes(db::Connection& conn,
                                                                     const std::string& character_id,
                                                                     const std::string& user_id, bool is_english);

// ---- rows as stored, for the series synchronisation ----

// Inserts, or on an existing id rewrites the 19 columns and last_update
// (series, user and id kept). True after either.
Result<bool> insert_sync_series_character(db::Connection& conn, const std::string& character_id,
                                          const std::string& series_id, const std::string& user_id,
                                          const CharacterColumns& values, std::int64_t last_update, bool is_english);

Result<bool> update_sync_series_character(db::Connection& conn, const std::string& user_id,
                                          const std::string& character_id, const CharacterColumns& values,
                                          std::int64_t last_update, bool is_english);

Result<bool> series_character_attribute_exists(db::Connection& conn, const std::string& user_id,
                                               const std::string& attr_id, bool is_english);

Result<bool> insert_sync_series_character_attribute(db::Connection& conn, const std::string& attr_id,
                                                    const std::string& character_id, const std::string& user_id,
                                                    const std::string& attribute_name,
                                                    const std::string& attribute_value, std::int64_t last_update,
                                                    bool is_english);

Result<bool> update_sync_series_character_attribute(db::Connection& conn, const std::string& user_id,
                                                    const std::string& attr_id, const std::string& attribute_name,
                                                    const std::string& attribute_value, std::int64_t last_update,
                                                    bool is_english);

Result<std::vector<SeriesCharactersTableResult>> fetch_series_characters_table(db::Connection& conn,
                                                                               const std::string& user_id,
                                                                               const std::string& series_id,
                                                                               bool is_english);

// The attributes of the series' characters of this user (the character's
// user id is compared, not the attribute row's).
Result<std::vector<SeriesCharacterAttributesTableResult>> fetch_series_character_attributes_by_series_id(
    db::Connection& conn, const std::string& user_id, const std::string& series_id, bool is_english);

Result<std::vector<SyncedSeriesCharacterResult>> fetch_synced_series_characters(db::Connection& conn,
                                                                                const std::string& user_id,
                                                                                bool is_english);

Result<std::vector<SyncedSeriesCharacterAttributeResult>> fetch_synced_series_character_attributes(
    db::Connection& conn, const std::string& user_id, bool is_english);

}  // namespace domains::series_character::repo
