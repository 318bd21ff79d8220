// Series characters: the same sheet as a book character, an empty text
// stored as NULL, new ids always made here, deletions recorded as
// tombstones under the entity's own id. Each command's writes are one
// transaction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/series_character/records.hpp"
#include "error/app_error.hpp"

namespace domains::series_character::service {

using character::CharacterAttributesResponse;
using character::SeriesCharacterListProps;

// Without characters the user key is not read.
Result<std::vector<SeriesCharacterListProps>> get_character_list(db::Connection& conn, const std::string& user_id,
                                                                 const std::string& series_id, bool is_english);

// The items' texts without their sections.
Result<CharacterAttributesResponse> get_character_attributes(db::Connection& conn, const std::string& user_id,
                                                             const std::string& character_id, bool is_english);

// A new id (the sheet's id is ignored), then every item of the sections.
Result<std::string> add_new_character(db::Connection& conn, const std::string& user_id,
                                      const SeriesCharacterPropsPost& character, const std::string& series_id,
                                      bool is_english);

// "Character ID required." without an id, "Character not found." without a
// row of this user.
Result<bool> update_character(db::Connection& conn, const std::string& user_id,
                              const SeriesCharacterPropsPost& character, bool is_english);

// "Character not found." without a row of this user; the synchronisation
// recognises a character already gone by that text.
Result<bool> delete_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              std::int64_t deleted_at, bool is_english);

Result<std::string> add_new_attribute(db::Connection& conn, const std::string& character_id,
                                      const std::string& user_id, const std::string& type, const std::string& name,
                                      bool is_english);

Result<bool> delete_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                              std::int64_t deleted_at, bool is_english);

}  // namespace domains::series_character::service
