// The book character store: every statement on book_characters and
// book_characters_attributes. It writes exactly what it is given and
// answers exactly what is stored; encryption, ids and times are the
// callers'. Each failure is Internal carrying the operation's message pair;
// SQLite's own text is never passed on. No operation opens a transaction:
// the services wrap what must be atomic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/character/records.hpp"
#include "error/app_error.hpp"

namespace domains::character::repo {

// ---- the commands' operations ----

// Inserts a character made locally and answers its id. A series link is
// written only when given. "Unable to add character." on any failure (an id
// in use, an unknown book or series character), "Error adding character."
// when no row went in.
Result<std::string> add_new_character(db::Connection& conn, const std::string& user_id,
                                      const std::string& character_id, const CharacterData& values,
                                      const std::string& book_id, bool is_english,
                                      const std::optional<std::string>& series_character_id,
                                      std::int64_t last_update);

// Rewrites the 19 columns of the user's character (and its link, when one
// is given). False when no row of this id and user exists.
Result<bool> update_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              const CharacterData& values, std::int64_t last_update, bool is_english,
                              const std::optional<std::string>& series_character_id = std::nullopt);

Result<std::vector<CharacterResult>> fetch_characters(db::Connection& conn, const std::string& user_id,
                                                      const std::string& book_id, bool is_english);

// Deletes the character's attribute rows of this user, then the character
// row; answers whether the character row went.
Result<bool> delete_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              bool is_english);

Result<std::vector<AttributeResult>> fetch_attributes(db::Connection& conn, const std::string& character_id,
                                                      const std::string& user_id, bool is_english);

// Answers the attribute id. "Unable to add attribute." on any failure.
Result<std::string> insert_attribute(db::Connection& conn, const std::string& attr_id,
                                     const std::string& character_id, const std::string& user_id,
                                     const std::string& attribute_name, const std::string& attribute_value,
                                     std::int64_t last_update, bool is_english);

Result<bool> delete_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                              bool is_english);

// ---- rows as stored, for the exchange of books and the synchronisation ----

// Whether the user has this character / attribute. A failing query is the
// operation's error, never a "no".
Result<bool> is_character_exist(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                                bool is_english);
Result<bool> is_character_attribute_exist(db::Connection& conn, const std::string& user_id,
                                          const std::string& attr_id, bool is_english);

Result<std::vector<BookCharactersTable>> fetch_book_characters(db::Connection& conn, const std::string& user_id,
                                                               const std::string& book_id, bool is_english);

// A plain insert (no series link): an id already stored fails.
Result<bool> insert_sync_character(db::Connection& conn, const std::string& character_id,
                                   const std::string& book_id, const std::string& user_id,
                                   const SyncCharacterData& values, std::int64_t last_update, bool is_english);

// Every character of the user, over all books.
Result<std::vector<SyncedCharacterResult>> fetch_synced_characters(db::Connection& conn, const std::string& user_id,
                                                                   bool is_english);

// False when no attribute of this id and user exists.
Result<bool> update_character_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                                        const std::string& attribute_name, const std::string& attribute_value,
                                        std::int64_t last_update, bool is_english);

// The row of that id whoever owns it: none or one.
Result<std::vector<BookCharactersTable>> fetch_complete_character_by_id(db::Connection& conn,
                                                                        const std::string& character_id,
                                                                        bool is_english);

Result<bool> insert_sync_character_attribute(db::Connection& conn, const std::string& attr_id,
                                             const std::string& character_id, const std::string& user_id,
                                             const std::string& attribute_name, const std::string& attribute_value,
                                             std::int64_t last_update, bool is_english);

Result<std::vector<SyncedCharacterAttributeResult>> fetch_synced_character_attributes(db::Connection& conn,
                                                                                      const std::string& user_id,
                                                                                      bool is_english);

// The attributes of the book's characters whose own user id is the user's.
Result<std::vector<BookCharactersAttributesTable>> fetch_all_character_attributes_by_book(
    db::Connection& conn, const std::string& user_id, const std::string& book_id, bool is_english);

// The attribute of that id whoever owns it: none or one.
Result<std::vector<BookCharactersAttributesTable>> fetch_complete_character_attribute_by_id(
    db::Connection& conn, const std::string& attr_id, bool is_english);

}  // namespace domains::character::repo
