// Book characters: the sheet encrypted under the user's key, its attribute
// items one row each, the list decrypted with the book's characters switch,
// deletions recorded as tombstones. Every command's writes are one
// transaction (a savepoint when called inside another's), so a failure
// leaves the database as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/character/records.hpp"
#include "error/app_error.hpp"

namespace domains::character::service {

// Creates the character and every item of its sections, in section order.
// The id is `id` when given (unchanged, even empty), else a new UUID.
Result<std::string> add_new_character(db::Connection& conn, const std::string& user_id,
                                      const CharacterPropsPost& character, const std::string& book_id,
                                      bool is_english, const std::optional<std::string>& id = std::nullopt);

// Rewrites the scalar fields (sections are ignored; a series link is only
// ever set, never cleared). False without an id or a row of this user.
Result<bool> update_character(db::Connection& conn, const std::string& user_id, const CharacterPropsPost& character,
                              bool is_english);

Result<CharacterListResponse> get_character_list(db::Connection& conn, const std::string& user_id,
                                                 const std::string& book_id, bool is_english);

// Deletes the character with its attributes and records a "book_characters"
// tombstone under a new removal id. False when no row of this user matched.
Result<bool> delete_character(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              const std::string& character_id, std::int64_t deleted_at, bool is_english);

// The character's items grouped by section, groups in the order of their
// first item, items in row order.
Result<std::vector<CharacterAttribute>> get_attributes(db::Connection& conn, const std::string& character_id,
                                                       const std::string& user_id, bool is_english);

Result<std::string> add_new_attribute(db::Connection& conn, const std::string& character_id,
                                      const std::string& user_id, const std::string& type, const std::string& name,
                                      bool is_english, const std::optional<std::string>& id = std::nullopt);

// Deletes one item and records a "book_characters_attributes" tombstone.
Result<bool> delete_attribute(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              const std::string& attr_id, std::int64_t deleted_at, bool is_english);

}  // namespace domains::character::service
