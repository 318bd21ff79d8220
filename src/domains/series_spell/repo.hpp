// The series spell store: every statement on series_spells and
// series_spell_tags. It writes exactly what it is given and answers exactly
// what is stored; encryption, ids and times are the callers'. Each failure
// is Internal carrying the operation's message pair; SQLite's own text is
// never passed on. No operation opens a transaction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/series_spell/records.hpp"
#include "error/app_error.hpp"

namespace domains::series_spell::repo {

// The stored values of a series spell: the name (cipher) and the texts.
struct StoredSpell : SpellTexts {
  std::string name;
};

// ---- the commands' operations ----

Result<std::vector<SeriesSpellResult>> fetch_spells(db::Connection& conn, const std::string& user_id,
                                                    const std::string& series_id, bool is_english);
Result<std::vector<SeriesSpellTagResult>> fetch_tags(db::Connection& conn, const std::string& user_id,
                                                     const std::string& series_id, bool is_english);
Result<std::optional<SeriesSpellResult>> fetch_spell_by_id(db::Connection& conn, const std::string& user_id,
                                                           const std::string& spell_id, bool is_english);

// Answers the spell id. "Unable to add spell." on any failure (an id in
// use, an unknown series), "Error adding spell." when no row went in.
Result<std::string> insert_spell(db::Connection& conn, const std::string& spell_id, const std::string& series_id,
                                 const std::string& user_id, const StoredSpell& values, const std::string& name_hash,
                                 std::int64_t last_update, bool is_english);

// Rewrites every value column (the series stays); false when no row of
// this user has the id.
Result<bool> update_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          const StoredSpell& values, const std::string& name_hash, std::int64_t last_update,
                          bool is_english);

Result<bool> delete_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          bool is_english);

Result<std::string> insert_tag(db::Connection& conn, const std::string& tag_id, const std::string& series_id,
                               const std::string& user_id, const std::string& name, const std::string& hashed_name,
                               const std::optional<std::string>& color, std::int64_t last_update, bool is_english);

Result<bool> update_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                        const std::string& name, const std::string& hashed_name,
                        const std::optional<std::string>& color, std::int64_t last_update, bool is_english);

Result<bool> delete_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                        bool is_english);

// ---- rows as stored, for the exchange of series and the synchronisation ----

Result<bool> series_spell_exists(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                                 bool is_english);
Result<bool> series_spell_tag_exists(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                                     bool is_english);

// An upsert: a spell already stored keeps its series and owner and takes
// every other value given.
Result<bool> insert_sync_series_spell(db::Connection& conn, const SeriesSpellsTableResult& row, bool is_english);

// Rewrites the values and the time; the name hash stays as it was.
Result<bool> update_sync_series_spell(db::Connection& conn, const std::string& spell_id, const std::string& user_id,
                                      const StoredSpell& values, std::int64_t last_update, bool is_english);

Result<std::vector<SeriesSpellsTableResult>> fetch_series_spells_table(db::Connection& conn,
                                                                       const std::string& user_id,
                                                                       const std::string& series_id, bool is_english);

// Every series spell of the user, over all series.
Result<std::vector<SyncedSeriesSpellResult>> fetch_synced_series_spells(db::Connection& conn,
                                                                        const std::string& user_id, bool is_english);

// An upsert: a tag already stored keeps its series and owner.
Result<bool> insert_sync_series_spell_tag(db::Connection& conn, const SeriesSpellTagsTableResult& row,
                                          bool is_english);

// Rewrites the name, the colour and the time; the name hash stays.
Result<bool> update_sync_series_spell_tag(db::Connection& conn, const std::string& tag_id, const std::string& user_id,
                                          const std::string& name, const std::optional<std::string>& color,
                                          std::int64_t last_update, bool is_english);

Result<std::vector<SeriesSpellTagsTableResult>> fetch_series_spell_tags_table(db::Connection& conn,
                                                                              const std::string& user_id,
                                                                              const std::string& series_id,
                                                                              bool is_english);

Result<std::vector<SyncedSeriesSpellTagResult>> fetch_synced_series_spell_tags(db::Connection& conn,
                                                                               const std::string& user_id,
                                                                               bool is_english);

}  // namespace domains::series_spell::repo
