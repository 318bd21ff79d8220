// Series spells and their tags: texts encrypted under the user's key,
// names hashed, a spell's tags an encrypted JSON list of tag ids that this
// domain never resolves nor cleans (the caller matches ids to the list's
// tags). Deletions are recorded as tombstones keyed by the deleted id.
#pragma once

#include <cstdint>
#include <string>

#include "db/sqlite.hpp"
#include "domains/series_spell/records.hpp"
#include "error/app_error.hpp"

namespace domains::series_spell::service {

Result<SeriesSpellListResponse> get_spell_list(db::Connection& conn, const std::string& user_id,
                                               const std::string& series_id, bool is_english);

// "Spell not found." when the user has no series spell of this id.
Result<SeriesSpellDetailProps> get_spell_detail(db::Connection& conn, const std::string& user_id,
                                                const std::string& spell_id, bool is_english);

// Answers the new spell's id. An absent description or appearance is
// stored as the empty text, absent tags as an empty list, the other absent
// texts as NULL.
Result<std::string> add_spell(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                              const SeriesSpellValues& spell, bool is_english);

// Rewrites every value as `add_spell` stores it. False when no row of
// this user has the id.
Result<bool> update_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          const SeriesSpellValues& spell, bool is_english);

// The foreign key of book spells clears their links to the deleted spell.
Result<bool> delete_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          std::int64_t deleted_at, bool is_english);

Result<std::string> add_tag(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                            const std::string& name, const std::optional<std::string>& color, bool is_english);

// An absent colour clears the stored one.
Result<bool> update_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                        const std::string& name, const std::optional<std::string>& color, bool is_english);

// The spells keep the id in their lists.
Result<bool> delete_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                        std::int64_t deleted_at, bool is_english);

}  // namespace domains::series_spell::service
