// The book spell tag store: every statement on book_spell_tags. It writes
// exactly what it is given and answers exactly what is stored; encryption,
// ids and times are the callers'. Each failure is Internal carrying the
// operation's message pair; SQLite's own text is never passed on. A row
// that is not there is no failure: updates and deletes answer false,
// by-id reads none. No operation opens a transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/spell_tag/records.hpp"
#include "error/app_error.hpp"

namespace domains::spell_tag::repo {

// ---- the commands' operations ----

Result<std::vector<SpellTagResult>> fetch_spell_tags(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english);

// Answers the tag id. "Unable to add spell tag." on any failure (an id in
// use, an unknown book), "Error adding tag." when no row went in.
Result<std::string> insert_spell_tag(db::Connection& conn, const std::string& tag_id, const std::string& book_id,
                                     const std::string& user_id, const std::string& name,
                                     const std::string& name_hash, const std::optional<std::string>& color,
                                     std::int64_t last_update, bool is_english);

Result<bool> update_spell_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                              const std::string& name, const std::string& name_hash,
                              const std::optional<std::string>& color, std::int64_t last_update, bool is_english);

Result<bool> delete_spell_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                              bool is_english);

// ---- rows as stored, for the exchange of books and the synchronisation ----

Result<bool> is_spell_tag_exist(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                                bool is_english);

// Writes the whole row; a row of the same id in the same book of the user
// takes the new values, one elsewhere is left alone (false).
Result<bool> insert_sync_spell_tag(db::Connection& conn, const std::string& tag_id, const std::string& book_id,
                                   const std::string& user_id, const std::string& name, const std::string& name_hash,
                                   const std::optional<std::string>& color, std::int64_t last_update,
                                   bool is_english);

Result<bool> update_sync_spell_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                                   const std::string& name, const std::string& name_hash,
                                   const std::optional<std::string>& color, std::int64_t last_update,
                                   bool is_english);

// Every spell tag of the user, over all books.
Result<std::vector<SyncedSpellTagResult>> fetch_synced_spell_tags(db::Connection& conn, const std::string& user_id,
                                                                  bool is_english);

Result<std::vector<BookSpellTagsTable>> fetch_book_spell_tags_table(db::Connection& conn, const std::string& user_id,
                                                                    const std::string& book_id, bool is_english);

Result<std::optional<BookSpellTagsTable>> fetch_spell_tag_table_by_id(db::Connection& conn,
                                                                      const std::string& user_id,
                                                                      const std::string& tag_id, bool is_english);

}  // namespace domains::spell_tag::repo
