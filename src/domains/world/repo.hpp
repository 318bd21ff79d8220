// The book world store: every statement on book_world and
// book_world_elements. It writes exactly what it is given and answers
// exactly what is stored; encryption, hashes, ids and times are the
// callers'. Each failure is Internal carrying the operation's message pair.
// No operation opens a transaction: the services wrap what must be atomic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/world/records.hpp"
#include "error/app_error.hpp"

namespace domains::world::repo {

// ---- the commands' operations ----

// One row per (world, element) pair of the user's book; a world without
// elements gives one row whose element fields are all absent.
Result<std::vector<WorldQuery>> fetch_worlds(db::Connection& conn, const std::string& user_id,
                                             const std::string& book_id, bool is_english);

// Whether the user's book has a world whose name hashes to `name_hash`.
Result<bool> check_world_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                               const std::string& name_hash, bool is_english);

// Whether the world has an element whose name hashes alike, whoever owns it.
Result<bool> check_element_exist(db::Connection& conn, const std::string& world_id, const std::string& name_hash,
                                 bool is_english);

// Answers the world id; the five texts start as NULL, the link is written
// only when given.
Result<std::string> insert_new_world(db::Connection& conn, const std::string& world_id, const std::string& user_id,
                                     const std::string& book_id, const std::string& encrypted_name,
                                     const std::string& name_hash, std::int64_t last_update,
                                     const std::optional<std::string>& series_world_id, bool is_english);

// Rewrites the name, its hash and the five texts; a given link sets or
// replaces the stored one, none leaves it. False when no row matched.
Result<bool> update_world(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                          const WorldTextColumns& texts, std::int64_t last_update,
                          const std::optional<std::string>& series_world_id, bool is_english);

// Answers the element id; the description starts as NULL.
Result<std::string> insert_new_element(db::Connection& conn, const std::string& element_id,
                                       const std::string& world_id, const std::string& user_id,
                                       const std::string& encrypted_name, const std::string& name_hash,
                                       std::int64_t element_type, std::int64_t last_update, bool is_english);

// Rewrites every listed element of the user under one time. Every element
// is tried, so one without a row costs no other its edits; answers false
// when any changed no row. The first failing statement ends the call.
Result<bool> update_world_elements(db::Connection& conn, const std::string& user_id,
                                   const std::vector<WorldElementValue>& elements, std::int64_t last_update,
                                   bool is_english);

Result<bool> delete_element(db::Connection& conn, const std::string& user_id, const std::string& element_id,
                            bool is_english);

// ---- rows as stored, for the exchange of books and the synchronisation ----

Result<std::vector<BookWorldTable>> fetch_book_worlds(db::Connection& conn, const std::string& user_id,
                                                      const std::string& book_id, bool is_english);

// Every element of the book's worlds whose own user is its world's author.
Result<std::vector<BookWorldElementsTable>> fetch_all_world_elements_by_book(db::Connection& conn,
                                                                             const std::string& user_id,
                                                                             const std::string& book_id,
                                                                             bool is_english);

// Every world / element of the user, over all books.
Result<std::vector<SyncedWorldResult>> fetch_synced_worlds(db::Connection& conn, const std::string& user_id,
                                                           bool is_english);
Result<std::vector<SyncedWorldElementResult>> fetch_synced_world_elements(db::Connection& conn,
                                                                          const std::string& user_id,
                                                                          bool is_english);

// The row of that id whoever owns it: none or one.
Result<std::vector<BookWorldTable>> fetch_complete_world_by_id(db::Connection& conn, const std::string& world_id,
                                                               bool is_english);
Result<std::vector<BookWorldElementsTable>> fetch_complete_world_element_by_id(db::Connection& conn,
                                                                               const std::string& element_id,
                                                                               bool is_english);

Result<bool> world_exist(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                         const std::string& world_id, bool is_english);
Result<bool> world_element_exist(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                                 const std::string& element_id, bool is_english);

// Plain inserts of received rows (no series link): an id already stored fails.
Result<bool> insert_sync_world(db::Connection& conn, const BookWorldTable& row, bool is_english);
Result<bool> insert_sync_world_element(db::Connection& conn, const BookWorldElementsTable& row, bool is_english);

// The synchronisation's rewrite of an element's name and description.
Result<bool> update_world_element(db::Connection& conn, const std::string& user_id, const std::string& element_id,
                                  const std::string& name, const std::optional<std::string>& description,
                                  std::int64_t last_update, bool is_english);

}  // namespace domains::world::repo
