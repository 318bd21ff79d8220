/*
 * Runs the book_spells statements through the db helpers. The record type passed to each helper
 * decides which columns are read or written, and each message pair becomes the failure text.
 * Writes and deletes answer through changed_rows whether a row changed. Every filter includes the
 * user id, so another user's spell id behaves as if it were not there.
 */
#include "domains/spell/repo.hpp"

#include "db/statements.hpp"

namespace domains::spell::repo {
namespace {

using error::internal_failure;
using error::MessagePair;

// In each pair the first text is English and the second French; is_english picks between them.
constexpr MessagePair list_pair{"Unable to retrieve spells.", "Impossible de récupérer les sorts."};
constexpr MessagePair by_id_pair{"Unable to retrieve spell.", "Impossible de récupérer le sort."};
constexpr MessagePair add_pair{"Unable to add spell.", "Impossible d'ajouter le sort."};
constexpr MessagePair not_added_pair{"Error adding spell.", "Une erreur s'est produite lors de l'ajout du sort."};
constexpr MessagePair update_pair{"Unable to update spell.", "Impossible de mettre à jour le sort."};
constexpr MessagePair update_tags_pair{"Unable to update spell tags.", "Impossible de mettre à jour les tags du sort."};
constexpr MessagePair delete_pair{"Unable to delete spell.", "Impossible de supprimer le sort."};
constexpr MessagePair exist_pair{"Unable to check spell existence.", "Impossible de vérifier l'existence du sort."};
constexpr MessagePair insert_sync_pair{"Unable to insert spell.", "Impossible d'insérer le sort."};
constexpr MessagePair synced_pair{"Unable to retrieve synced spells.",
                                  "Impossible de récupérer les sorts synchronisés."};

// The placeholders are unnumbered, so update calls must bind spell_id first and user_id second.
constexpr std::string_view by_id_and_user = " WHERE spell_id=? AND user_id=?";

// The synchronisation's insert rewrites a row of the same id in the same
// book of the same user, keeping its series link (the server does not
// carry it); a row of that id elsewhere is left alone and nothing is
// written.
constexpr std::string_view replace_whole_row =
    " ON CONFLICT(spell_id) DO UPDATE SET "
    "name = excluded.name, name_hash = excluded.name_hash, description = excluded.description, "
    "appearance = excluded.appearance, tags = excluded.tags, power_level = excluded.power_level, "
    "components = excluded.components, limitations = excluded.limitations, notes = excluded.notes, "
    "last_update = excluded.last_update "
    "WHERE book_spells.user_id = excluded.user_id AND book_spells.book_id = excluded.book_id";

// Assigning through the SpellTexts base copies only the seven optional texts from values; the
// name, hash and time are then set one by one.
SpellUpdate update_of(const SpellValues& values, std::int64_t last_update) {
  SpellUpdate row;
  static_cast<SpellTexts&>(row) = values;
  row.name = values.name;
  row.name_hash = values.name_hash;
  row.last_update = last_update;
  return row;
}

}  // namespace

Result<std::vector<SpellResult>> fetch_spells(db::Connection& conn, const std::string& user_id,
                                              const std::string& book_id, bool is_english) {
  // ?1 binds user_id and ?2 binds book_id, matching the argument order after the message pair.
  return db::select_rows<SpellResult>(conn, db::select_from<SpellResult>(" WHERE user_id=?1 AND book_id=?2"),
                                      list_pair, is_english, user_id, book_id);
}

Result<std::optional<SpellResult>> fetch_spell_by_id(db::Connection& conn, const std::string& user_id,
                                                     const std::string& spell_id, bool is_english) {
  return db::select_first<SpellResult>(conn, db::select_from<SpellResult>(" WHERE user_id=?1 AND spell_id=?2"),
                                       by_id_pair, is_english, user_id, spell_id);
}

Result<std::string> insert_spell(db::Connection& conn, const std::string& spell_id, const std::string& book_id,
                                 const std::string& user_id, const SpellValues& values, std::int64_t last_update,
                                 bool is_english, const std::optional<std::string>& series_spell_id) {
  // NewBookSpellRow is not partial and includes series_spell_id, so a nullopt link is written as
  // NULL.
  NewBookSpellRow row;
  static_cast<SpellTexts&>(row) = values;
  row.spell_id = spell_id;
  row.book_id = book_id;
  row.user_id = user_id;
  row.name = values.name;
  row.name_hash = values.name_hash;
  row.last_update = last_update;
  row.series_spell_id = series_spell_id;
  auto inserted = db::insert_row(conn, row, add_pair, is_english);
  if (!inserted) return fail(inserted.error());
  // A statement that succeeds but inserts no row is still reported as a failure, using
  // not_added_pair.
  if (*inserted == 0) return internal_failure(not_added_pair, is_english);
  return spell_id;
}

Result<bool> update_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          const SpellValues& values, std::int64_t last_update, bool is_english,
                          const std::optional<std::string>& series_spell_id) {
  // LinkedSpellUpdate adds the series_spell_id column. The plain SpellUpdate lacks it, so the
  // stored link is left unchanged.
  if (series_spell_id) {
    LinkedSpellUpdate row;
    static_cast<SpellUpdate&>(row) = update_of(values, last_update);
    row.series_spell_id = *series_spell_id;
    return db::changed_rows(db::update_row(conn, row, by_id_and_user, update_pair, is_english, spell_id, user_id));
  }
  return db::changed_rows(
      db::update_row(conn, update_of(values, last_update), by_id_and_user, update_pair, is_english, spell_id, user_id));
}

Result<bool> update_spell_tags(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                               const std::string& tags, std::int64_t last_update, bool is_english) {
  // Only the tags column and last_update are rewritten.
  const SpellTagsUpdate row{tags, last_update};
  return db::changed_rows(db::update_row(conn, row, by_id_and_user, update_tags_pair, is_english, spell_id, user_id));
}

Result<bool> delete_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          bool is_english) {
  // Filtering by user_id too makes another user's spell id delete nothing and answer false.
  return db::changed_rows(db::run(conn, "DELETE FROM book_spells WHERE spell_id=?1 AND user_id=?2", delete_pair,
                                  is_english, spell_id, user_id));
}

Result<bool> is_spell_exist(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                            bool is_english) {
  // True as soon as the query yields any row.
  return db::select_any(conn, "SELECT 1 FROM book_spells WHERE spell_id=?1 AND user_id=?2", exist_pair, is_english,
                        spell_id, user_id);
}

Result<bool> insert_sync_spell(db::Connection& conn, const BookSpellsTable& row, bool is_english) {
  // When the same id belongs to another book or user, the ON CONFLICT WHERE fails, no row changes,
  // and changed_rows answers false.
  return db::changed_rows(db::insert_row(conn, row, insert_sync_pair, is_english, replace_whole_row));
}

Result<bool> update_sync_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                               const SpellValues& values, std::int64_t last_update, bool is_english) {
  // Passing nullopt routes to the SpellUpdate form, so the series link is never touched.
  return update_spell(conn, user_id, spell_id, values, last_update, is_english, std::nullopt);
}

Result<std::vector<SyncedSpellResult>> fetch_synced_spells(db::Connection& conn, const std::string& user_id,
                                                           bool is_english) {
  // Filters only by user, so rows from every book come back.
  return db::select_rows<SyncedSpellResult>(conn, db::select_from<SyncedSpellResult>(" WHERE user_id=?1"),
                                            synced_pair, is_english, user_id);
}

Result<std::vector<BookSpellsTable>> fetch_book_spells_table(db::Connection& conn, const std::string& user_id,
                                                             const std::string& book_id, bool is_english) {
  // Shares list_pair with fetch_spells, so both report the same failure text.
  return db::select_rows<BookSpellsTable>(conn, db::select_from<BookSpellsTable>(" WHERE user_id=?1 AND book_id=?2"),
                                          list_pair, is_english, user_id, book_id);
}

Result<std::optional<BookSpellsTable>> fetch_spell_table_by_id(db::Connection& conn, const std::string& user_id,
                                                               const std::string& spell_id, bool is_english) {
  return db::select_first<BookSpellsTable>(
      conn, db::select_from<BookSpellsTable>(" WHERE user_id=?1 AND spell_id=?2"), by_id_pair, is_english, user_id,
      spell_id);
}

}  // namespace domains::spell::repo
