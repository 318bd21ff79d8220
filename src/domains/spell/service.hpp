// Book spells and their tags: every user text encrypted under the user's
// key, names hashed, a spell's tags an encrypted JSON list of tag ids that
// the list resolves against the book's tags. Every command's writes are
// one transaction (a savepoint inside another's), so a failure leaves the
// database as it was, tombstone included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "db/sqlite.hpp"
#include "domains/spell/records.hpp"
#include "error/app_error.hpp"

namespace domains::spell::service {

// Stores a new spell under a new UUID and answers it from what was sent.
Result<SpellProps> add_spell(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                             const SpellData& spell, bool is_english);

// Rewrites the user's spell; a link is set when sent, else kept. False when
// no row of this user has the id.
Result<bool> update_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          const SpellData& spell, bool is_english);

// "Spell not found." when the user has no spell of this id.
Result<SpellProps> get_spell_detail(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                                    bool is_english);

// The book's spells switch, its spells (descriptions as list previews, tags
// resolved; ids of no tag of the book left out) and its tags.
Result<SpellListResponse> get_spell_list(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                         bool is_english);

// Deletes the spell and records a "book_spells" tombstone under a new
// removal id. False when no row of this user matched.
Result<bool> delete_spell(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                          const std::string& spell_id, std::int64_t deleted_at, bool is_english);

Result<std::vector<SpellTagProps>> get_spell_tags(db::Connection& conn, const std::string& user_id,
                                                  const std::string& book_id, bool is_english);

// The id is `id` when given (unchanged, even empty), else a new UUID.
Result<SpellTagProps> add_spell_tag(db::Connection& conn, const std::string& user_id, const CreateSpellTagData& tag,
                                    bool is_english);

Result<bool> update_spell_tag(db::Connection& conn, const std::string& user_id, const UpdateSpellTagData& tag,
                              bool is_english);

// Strips the tag's id from every spell of the book, deletes the tag and
// records a "book_spell_tags" tombstone, all or nothing. False when no tag
// row of this user matched (the spells are stripped all the same).
Result<bool> delete_spell_tag(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              const std::string& tag_id, std::int64_t deleted_at, bool is_english);

}  // namespace domains::spell::service
