/*
 * Builds and runs the SQL for series_spells and series_spell_tags through the db helpers, taking
 * values that callers have already encrypted and hashed. Reads append a WHERE suffix to
 * select_from and bind the user id with a series id or row id. Writes fill a row struct and pass
 * it to insert_row or update_row, and changed_rows turns the affected count into the bool answers.
 * Each call passes its own message pair and the language flag, so a failure carries that
 * operation's text. The sync inserts append an ON CONFLICT clause, which makes them upserts keyed
 * by the row id.
 */
#include "domains/series_spell/repo.hpp"

#include "db/statements.hpp"

namespace domains::series_spell::repo {
namespace {

using error::internal_failure;
using error::MessagePair;

// Each pair holds the English text first and the French text second. Every operation below passes
// its own pair together with is_english, so the error it returns names that operation.
constexpr MessagePair list_pair{"Unable to retrieve spells.", "Impossible de récupérer les sorts."};
constexpr MessagePair tags_pair{"Unable to retrieve tags.", "Impossible de récupérer les tags."};
constexpr MessagePair detail_pair{"Unable to retrieve spell.", "Impossible de récupérer le sort."};
constexpr MessagePair add_pair{"Unable to add spell.", "Impossible d'ajouter le sort."};
constexpr MessagePair not_added_pair{"Error adding spell.", "Erreur lors de l'ajout du sort."};
constexpr MessagePair update_pair{"Unable to update spell.", "Impossible de mettre à jour le sort."};
constexpr MessagePair delete_pair{"Unable to delete spell.", "Impossible de supprimer le sort."};
constexpr MessagePair add_tag_pair{"Unable to add tag.", "Impossible d'ajouter le tag."};
constexpr MessagePair tag_not_added_pair{"Error adding tag.", "Erreur lors de l'ajout du tag."};
constexpr MessagePair update_tag_pair{"Unable to update tag.", "Impossible de mettre à jour le tag."};
constexpr MessagePair delete_tag_pair{"Unable to delete tag.", "Impossible de supprimer le tag."};
constexpr MessagePair exist_pair{"Unable to check spell existence.", "Impossible de vérifier l'existence du sort."};
constexpr MessagePair tag_exist_pair{"Unable to check tag existence.", "Impossible de vérifier l'existence du tag."};
constexpr MessagePair insert_sync_pair{"Unable to insert spell for sync.", "Impossible d'insérer le sort pour sync."};
constexpr MessagePair update_sync_pair{"Unable to update series spell for sync.",
                                       "Impossible de mettre à jour le sort série pour sync."};
constexpr MessagePair table_pair{"Unable to retrieve spells for sync.", "Impossible de récupérer les sorts pour sync."};
constexpr MessagePair synced_pair{"Unable to retrieve series spells for sync.",
                                  "Impossible de récupérer les sorts de série pour sync."};
constexpr MessagePair insert_sync_tag_pair{"Unable to insert tag for sync.", "Impossible d'insérer le tag pour sync."};
constexpr MessagePair update_sync_tag_pair{"Unable to update series tag for sync.",
                                           "Impossible de mettre à jour le tag série pour sync."};
constexpr MessagePair tags_table_pair{"Unable to retrieve spell tags for sync.",
                                      "Impossible de récupérer les tags de sort pour sync."};

// The upserts of the synchronisation: a row already stored is rewritten in
// place, keeping its owner and its series.
constexpr std::string_view spell_upsert =
    " ON CONFLICT(spell_id) DO UPDATE SET name = excluded.name, name_hash = excluded.name_hash, "
    "description = excluded.description, appearance = excluded.appearance, tags = excluded.tags, "
    "power_level = excluded.power_level, components = excluded.components, limitations = excluded.limitations, "
    "notes = excluded.notes, last_update = excluded.last_update";
// Unlike spell_upsert, a tag conflict replaces only name, hashed_name, color and last_update. The
// stored series_id and user_id stay as they were.
constexpr std::string_view tag_upsert =
    " ON CONFLICT(tag_id) DO UPDATE SET name = excluded.name, hashed_name = excluded.hashed_name, "
    "color = excluded.color, last_update = excluded.last_update";
// These are the WHERE suffixes for update_row. The trailing arguments bind in order, so callers
// must pass the row id before the user id.
constexpr std::string_view spell_by_id_and_user = " WHERE spell_id=? AND user_id=?";
constexpr std::string_view tag_by_id_and_user = " WHERE tag_id=? AND user_id=?";

// Fills any row type built on SpellTexts. The base-class assignment copies every text column at
// once. Then name and last_update are set separately, because StoredSpell keeps name outside
// SpellTexts and the row has its own time field.
template <typename Row>
Row with_texts(const StoredSpell& values, std::int64_t last_update) {
  Row row;
  // Assigning through a SpellTexts reference copies only the SpellTexts part of values into the
  // SpellTexts part of row. Derived members are left untouched.
  static_cast<SpellTexts&>(row) = values;
  row.name = values.name;
  row.last_update = last_update;
  return row;
}

}  // namespace

// The numbered placeholders bind by position: user_id fills ?1 and series_id fills ?2. Swapping
// the arguments would match other rows or none.
Result<std::vector<SeriesSpellResult>> fetch_spells(db::Connection& conn, const std::string& user_id,
                                                    const std::string& series_id, bool is_english) {
  return db::select_rows<SeriesSpellResult>(
      conn, db::select_from<SeriesSpellResult>(" WHERE user_id=?1 AND series_id=?2"), list_pair, is_english, user_id,
      series_id);
}

Result<std::vector<SeriesSpellTagResult>> fetch_tags(db::Connection& conn, const std::string& user_id,
                                                     const std::string& series_id, bool is_english) {
  return db::select_rows<SeriesSpellTagResult>(
      conn, db::select_from<SeriesSpellTagResult>(" WHERE user_id=?1 AND series_id=?2"), tags_pair, is_english,
      user_id, series_id);
}

// select_first answers an empty optional when no row matches. A spell owned by another user
// therefore looks absent here, not forbidden.
Result<std::optional<SeriesSpellResult>> fetch_spell_by_id(db::Connection& conn, const std::string& user_id,
                                                           const std::string& spell_id, bool is_english) {
  return db::select_first<SeriesSpellResult>(
      conn, db::select_from<SeriesSpellResult>(" WHERE user_id=?1 AND spell_id=?2"), detail_pair, is_english, user_id,
      spell_id);
}

// Copies the encrypted values into a full table row, adds the ids and the name hash, and inserts
// it with no conflict clause. For example, an insert touching 1 row answers spell_id, one touching
// 0 rows answers the not_added_pair failure, and a failing statement answers the add_pair error
// from insert_row.
Result<std::string> insert_spell(db::Connection& conn, const std::string& spell_id, const std::string& series_id,
                                 const std::string& user_id, const StoredSpell& values, const std::string& name_hash,
                                 std::int64_t last_update, bool is_english) {
  auto row = with_texts<SeriesSpellsTableResult>(values, last_update);
  row.spell_id = spell_id;
  row.series_id = series_id;
  row.user_id = user_id;
  row.name_hash = name_hash;
  auto inserted = db::insert_row(conn, row, add_pair, is_english);
  if (!inserted) return fail(inserted.error());
  // A statement that succeeds but changes no row is still a failure, because the caller is about
  // to hand back an id.
  if (*inserted == 0) return internal_failure(not_added_pair, is_english);
  return spell_id;
}

// Matching on both spell_id and user_id keeps one user from rewriting another's row: a foreign id
// simply affects nothing. Only the columns of SeriesSpellUpdate are written, so series_id is never
// touched here.
Result<bool> update_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          const StoredSpell& values, const std::string& name_hash, std::int64_t last_update,
                          bool is_english) {
  auto row = with_texts<SeriesSpellUpdate>(values, last_update);
  row.name_hash = name_hash;
  return db::changed_rows(
      db::update_row(conn, row, spell_by_id_and_user, update_pair, is_english, spell_id, user_id));
}

// spell_id binds to ?1 and user_id to ?2. Because the bool comes from the affected count, deleting
// an absent id succeeds with false.
Result<bool> delete_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          bool is_english) {
  return db::changed_rows(db::run(conn, "DELETE FROM series_spells WHERE spell_id=?1 AND user_id=?2", delete_pair,
                                  is_english, spell_id, user_id));
}

// Follows the same pattern as insert_spell: an insert error is passed through, zero inserted rows
// become tag_not_added_pair, and success answers the given tag_id.
Result<std::string> insert_tag(db::Connection& conn, const std::string& tag_id, const std::string& series_id,
                               const std::string& user_id, const std::string& name, const std::string& hashed_name,
                               const std::optional<std::string>& color, std::int64_t last_update, bool is_english) {
  // The brace initialiser fills members in declaration order. The argument order must therefore
  // stay tag_id, series_id, user_id, name, hashed_name, color, last_update.
  const SeriesSpellTagsTableResult row{tag_id, series_id, user_id, name, hashed_name, color, last_update};
  auto inserted = db::insert_row(conn, row, add_tag_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(tag_not_added_pair, is_english);
  return tag_id;
}

Result<bool> update_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                        const std::string& name, const std::string& hashed_name,
                        const std::optional<std::string>& color, std::int64_t last_update, bool is_english) {
  // Only name, hashed_name, color and last_update are written; the ids and the series are left
  // alone. The colour is written exactly as passed in.
  const SeriesSpellTagUpdate row{name, hashed_name, color, last_update};
  return db::changed_rows(
      db::update_row(conn, row, tag_by_id_and_user, update_tag_pair, is_english, tag_id, user_id));
}

Result<bool> delete_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                        bool is_english) {
  return db::changed_rows(db::run(conn, "DELETE FROM series_spell_tags WHERE tag_id=?1 AND user_id=?2",
                                  delete_tag_pair, is_english, tag_id, user_id));
}

// Reports only presence. It is true when a row with this id belongs to this user, and false both
// when the id is absent and when another user owns it.
Result<bool> series_spell_exists(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                                 bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM series_spells WHERE spell_id=?1 AND user_id=?2", exist_pair, is_english,
                        spell_id, user_id);
}

Result<bool> series_spell_tag_exists(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                                     bool is_english) {
  return db::select_any(conn, "SELECT 1 FROM series_spell_tags WHERE tag_id=?1 AND user_id=?2", tag_exist_pair,
                        is_english, tag_id, user_id);
}

// The caller builds the whole row, including the ids and name_hash. On a spell_id conflict,
// spell_upsert overwrites the name, the hash, the texts and last_update, and keeps the stored
// series_id and user_id.
Result<bool> insert_sync_series_spell(db::Connection& conn, const SeriesSpellsTableResult& row, bool is_english) {
  return db::changed_rows(db::insert_row(conn, row, insert_sync_pair, is_english, spell_upsert));
}

Result<bool> update_sync_series_spell(db::Connection& conn, const std::string& spell_id, const std::string& user_id,
                                      const StoredSpell& values, std::int64_t last_update, bool is_english) {
  // The row is built by with_texts alone. Unlike update_spell, no name hash is assigned here.
  const auto row = with_texts<SeriesSpellSyncUpdate>(values, last_update);
  return db::changed_rows(
      db::update_row(conn, row, spell_by_id_and_user, update_sync_pair, is_english, spell_id, user_id));
}

Result<std::vector<SeriesSpellsTableResult>> fetch_series_spells_table(db::Connection& conn,
                                                                       const std::string& user_id,
                                                                       const std::string& series_id, bool is_english) {
  // The binding order differs from fetch_spells: here series_id is ?1 and user_id is ?2, to match
  // this WHERE text.
  return db::select_rows<SeriesSpellsTableResult>(
      conn, db::select_from<SeriesSpellsTableResult>(" WHERE series_id = ?1 AND user_id = ?2"), table_pair,
      is_english, series_id, user_id);
}

Result<std::vector<SyncedSeriesSpellResult>> fetch_synced_series_spells(db::Connection& conn,
                                                                        const std::string& user_id, bool is_english) {
  // Filtered by user only, with no series condition.
  return db::select_rows<SyncedSeriesSpellResult>(
      conn, db::select_from<SyncedSeriesSpellResult>(" WHERE user_id = ?1"), synced_pair, is_english, user_id);
}

Result<bool> insert_sync_series_spell_tag(db::Connection& conn, const SeriesSpellTagsTableResult& row,
                                          bool is_english) {
  // Works like insert_sync_series_spell, using tag_upsert for a tag_id conflict.
  return db::changed_rows(db::insert_row(conn, row, insert_sync_tag_pair, is_english, tag_upsert));
}

Result<bool> update_sync_series_spell_tag(db::Connection& conn, const std::string& tag_id, const std::string& user_id,
                                          const std::string& name, const std::optional<std::string>& color,
                                          std::int64_t last_update, bool is_english) {
  // Unlike update_tag, this row has no hashed_name member, so the brace order is name, color,
  // last_update.
  const SeriesSpellTagSyncUpdate row{name, color, last_update};
  return db::changed_rows(
      db::update_row(conn, row, tag_by_id_and_user, update_sync_tag_pair, is_english, tag_id, user_id));
}

Result<std::vector<SeriesSpellTagsTableResult>> fetch_series_spell_tags_table(db::Connection& conn,
                                                                              const std::string& user_id,
                                                                              const std::string& series_id,
                                                                              bool is_english) {
  // Binds series first and user second, the same as fetch_series_spells_table.
  return db::select_rows<SeriesSpellTagsTableResult>(
      conn, db::select_from<SeriesSpellTagsTableResult>(" WHERE series_id = ?1 AND user_id = ?2"), tags_table_pair,
      is_english, series_id, user_id);
}

Result<std::vector<SyncedSeriesSpellTagResult>> fetch_synced_series_spell_tags(db::Connection& conn,
                                                                               const std::string& user_id,
                                                                               bool is_english) {
  // Like fetch_synced_series_spells, this covers every series of the user.
  return db::select_rows<SyncedSeriesSpellTagResult>(
      conn, db::select_from<SyncedSeriesSpellTagResult>(" WHERE user_id = ?1"), tags_table_pair, is_english, user_id);
}

}  // namespace domains::series_spell::repo
