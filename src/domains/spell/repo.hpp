// The book spell store: every statement on book_spells. It writes exactly
// what it is given and answers exactly what is stored; encryption, ids and
// times are the callers'. Each failure is Internal carrying the
// operation's message pair; SQLite's own text is never passed on. A row
// that is not there is no failure: updates and deletes answer false,
// by-id reads none. No operation opens a transaction: the services wrap
// what must be atomic.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/spell/records.hpp"
#include "error/app_error.hpp"

namespace domains::spell::repo {

// The stored values a local write gives a spell: the name and its hash,
// the optional texts (their columns NULL when absent).
struct SpellValues : SpellTexts {
  std::string name;
  std::string name_hash;
};

// ---- the commands' operations ----

Result<std::vector<SpellResult>> fetch_spells(db::Connection& conn, const std::string& user_id,
                                              const std::string& book_id, bool is_english);

Result<std::optional<SpellResult>> fetch_spell_by_id(db::Connection& conn, const std::string& user_id,
                                                     const std::string& spell_id, bool is_english);

// Answers the spell id. The series link is written only when given (an
// empty id counts as given). "Unable to add spell." on any failure (an id in
// use, an unknown book or series spell), "Error adding spell." when no row
// went in.
Result<std::string> insert_spell(db::Connection& conn, const std::string& spell_id, const std::string& book_id,
                                 const std::string& user_id, const SpellValues& values, std::int64_t last_update,
                                 bool is_english, const std::optional<std::string>& series_spell_id);

// Rewrites the values of the user's spell; the series link is set when
// given and otherwise left as stored (never cleared).
Result<bool> update_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          const SpellValues& values, std::int64_t last_update, bool is_english,
                          const std::optional<std::string>& series_spell_id);

Result<bool> update_spell_tags(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                               const std::string& tags, std::int64_t last_update, bool is_english);

Result<bool> delete_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          bool is_english);

// ---- rows as stored, for the exchange of books and the synchronisation ----

Result<bool> is_spell_exist(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                            bool is_english);

// Writes the row as received; a row of the same id in the same book of the
// user takes the new values and keeps its series link. A row of that id
// elsewhere is left alone: false, nothing written.
Result<bool> insert_sync_spell(db::Connection& conn, const BookSpellsTable& row, bool is_english);

// Rewrites the values and the time as given; the series link is untouched.
Result<bool> update_sync_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                               const SpellValues& values, std::int64_t last_update, bool is_english);

// Every spell of the user, over all books.
Result<std::vector<SyncedSpellResult>> fetch_synced_spells(db::Connection& conn, const std::string& user_id,
                                                           bool is_english);

Result<std::vector<BookSpellsTable>> fetch_book_spells_table(db::Connection& conn, const std::string& user_id,
                                                             const std::string& book_id, bool is_english);

Result<std::optional<BookSpellsTable>> fetch_spell_table_by_id(db::Connection& conn, const std::string& user_id,
                                                               const std::string& spell_id, bool is_english);

}  // namespace domains::spell::repo
