// Book worlds: the sheet encrypted under the user's key, its elements one
// row each under their section's code, the list decrypted and grouped with
// the book's worlds switch, element removals recorded as tombstones. Every
// command's writes are one transaction (a savepoint when called inside
// another's), so a failure leaves the database as it was.
#pragma once

#include <cstdint>
#include <string>

#include "db/sqlite.hpp"
#include "domains/world/records.hpp"
#include "error/app_error.hpp"

namespace domains::world::service {

// The book's worlds in the order of their first row, each element filed
// under its section in row order; an element whose code names no section is
// read and left out. `enabled` is the book's worlds switch (off without a
// switch row).
Result<WorldListResponse> get_worlds(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                     bool is_english);

// The code of a section key, 0 for any other text.
std::int64_t get_element_types(std::string_view section_key);

// Appends `element` to the section of that code; any other code drops it.
void push_element_to_world(WorldProps& world, std::int64_t code, WorldElement element);

// A new world of the book (texts NULL, no elements). Without a given id the
// name must be new to the book ("You already have a world named {}.").
Result<std::string> add_world(db::Connection& conn, const std::string& user_id, const AddWorldData& data,
                              bool is_english);

// A new element of the world under its section's code. Without a given id
// the name must be new to the world ("You already have an element named {}.").
Result<std::string> add_world_element(db::Connection& conn, const std::string& user_id,
                                      const AddWorldElementData& data, bool is_english);

// Saves the whole sheet: the world row, then every listed element under the
// code of the list holding it. Answers false when any listed element has no
// row; the others are saved all the same.
Result<bool> update_world(db::Connection& conn, const std::string& user_id, const WorldProps& world,
                          bool is_english);

// Deletes one element and records its "book_world_elements" tombstone;
// false when the user has no element of that id.
Result<bool> remove_world_element(db::Connection& conn, const std::string& user_id,
                                  const RemoveWorldElementData& data, bool is_english);

}  // namespace domains::world::service
