/*
 * Every statement on book_spell_tags, each built through the db helpers with its own message pair
 * for failures. Each query binds the user id, so a tag of the same id under another user is
 * neither read nor changed. Reads by book also bind the book id. The commands' insert and update
 * are the plain forms. The synchronisation insert adds an upsert clause, and the synchronisation
 * update is the command update reused.
 */
#include "domains/spell_tag/repo.hpp"

#include "db/statements.hpp"

namespace domains::spell_tag::repo {
namespace {

using error::internal_failure;
using error::MessagePair;

// Shared by fetch_spell_tags and fetch_book_spell_tags_table, so both book-scoped reads fail with
// the same text.
constexpr MessagePair list_pair{"Unable to retrieve spell tags.", "Impossible de récupérer les tags de sorts."};
constexpr MessagePair by_id_pair{"Unable to retrieve spell tag.", "Impossible de récupérer le tag de sort."};
constexpr MessagePair add_pair{"Unable to add spell tag.", "Impossible d'ajouter le tag de sort."};
// Used when the insert runs without error but reports zero rows written, as distinct from add_pair
// for a failed statement.
constexpr MessagePair not_added_pair{"Error adding tag.", "Une erreur s'est produite lors de l'ajout du tag."};
constexpr MessagePair update_pair{"Unable to update spell tag.", "Impossible de mettre à jour le tag de sort."};
constexpr MessagePair delete_pair{"Unable to delete spell tag.", "Impossible de supprimer le tag de sort."};
constexpr MessagePair exist_pair{"Unable to check tag existence.", "Impossible de vérifier l'existence du tag."};
constexpr MessagePair insert_sync_pair{"Unable to insert spell tag.", "Impossible d'insérer le tag de sort."};
constexpr MessagePair synced_pair{"Unable to retrieve synced spell tags.",
                                  "Impossible de récupérer les tags de sorts synchronisés."};

// The synchronisation's insert rewrites a row of the same id in the same
// book of the same user; a row of that id elsewhere is left alone and
// nothing is written.
constexpr std::string_view replace_whole_row =
    " ON CONFLICT(tag_id) DO UPDATE SET "
    "name = excluded.name, name_hash = excluded.name_hash, color = excluded.color, last_update = excluded.last_update "
    "WHERE book_spell_tags.user_id = excluded.user_id AND book_spell_tags.book_id = excluded.book_id";

}  // namespace

Result<std::vector<SpellTagResult>> fetch_spell_tags(db::Connection& conn, const std::string& user_id,
                                                     const std::string& book_id, bool is_english) {
  // ?1 binds the user and ?2 the book, in the order the arguments follow.
  return db::select_rows<SpellTagResult>(conn, db::select_from<SpellTagResult>(" WHERE user_id=?1 AND book_id=?2"),
                                         list_pair, is_english, user_id, book_id);
}

Result<std::string> insert_spell_tag(db::Connection& conn, const std::string& tag_id, const std::string& book_id,
                                     const std::string& user_id, const std::string& name,
                                     const std::string& name_hash, const std::optional<std::string>& color,
                                     std::int64_t last_update, bool is_english) {
  // Aggregate order must follow BookSpellTagsTable's declared fields: id, book, user, name, hash,
  // colour, last update.
  const BookSpellTagsTable row{tag_id, book_id, user_id, name, name_hash, color, last_update};
  auto inserted = db::insert_row(conn, row, add_pair, is_english);
  if (!inserted) return fail(inserted.error());
  // An insert that reports no row is a failure here, so a successful answer always carries an id
  // that was written.
  if (*inserted == 0) return internal_failure(not_added_pair, is_english);
  return tag_id;
}

Result<bool> update_spell_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                              const std::string& name, const std::string& name_hash,
                              const std::optional<std::string>& color, std::int64_t last_update, bool is_english) {
  // The update rewrites only these four columns. The id, book and user are never changed by it.
  const SpellTagUpdate row{name, name_hash, color, last_update};
  // The placeholders are positional: tag_id binds first and user_id second, matching the WHERE
  // text.
  return db::changed_rows(
      db::update_row(conn, row, " WHERE tag_id=? AND user_id=?", update_pair, is_english, tag_id, user_id));
}

Result<bool> delete_spell_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                              bool is_english) {
  // Scoped by user as well as id, so another user's tag of the same id is left and the answer is
  // false.
  return db::changed_rows(db::run(conn, "DELETE FROM book_spell_tags WHERE tag_id=?1 AND user_id=?2", delete_pair,
                                  is_english, tag_id, user_id));
}

Result<bool> is_spell_tag_exist(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                                bool is_english) {
  // True as soon as any row matches. Note the binding order, tag then user, unlike the by-id read
  // below.
  return db::select_any(conn, "SELECT 1 FROM book_spell_tags WHERE tag_id=?1 AND user_id=?2", exist_pair, is_english,
                        tag_id, user_id);
}

Result<bool> insert_sync_spell_tag(db::Connection& conn, const std::string& tag_id, const std::string& book_id,
                                   const std::string& user_id, const std::string& name, const std::string& name_hash,
                                   const std::optional<std::string>& color, std::int64_t last_update,
                                   bool is_english) {
  const BookSpellTagsTable row{tag_id, book_id, user_id, name, name_hash, color, last_update};
  // On an id conflict the appended clause updates only when the existing row has the same user and
  // book. Otherwise no row changes and the answer is false.
  return db::changed_rows(db::insert_row(conn, row, insert_sync_pair, is_english, replace_whole_row));
}

Result<bool> update_sync_spell_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                                   const std::string& name, const std::string& name_hash,
                                   const std::optional<std::string>& color, std::int64_t last_update,
                                   bool is_english) {
  // Delegates to the command update, so both paths run the same statement and give the same
  // answer.
  return update_spell_tag(conn, user_id, tag_id, name, name_hash, color, last_update, is_english);
}

Result<std::vector<SyncedSpellTagResult>> fetch_synced_spell_tags(db::Connection& conn, const std::string& user_id,
                                                                  bool is_english) {
  // Filtered by user alone, across every book.
  return db::select_rows<SyncedSpellTagResult>(conn, db::select_from<SyncedSpellTagResult>(" WHERE user_id=?1"),
                                               synced_pair, is_english, user_id);
}

Result<std::vector<BookSpellTagsTable>> fetch_book_spell_tags_table(db::Connection& conn, const std::string& user_id,
                                                                    const std::string& book_id, bool is_english) {
  return db::select_rows<BookSpellTagsTable>(
      conn, db::select_from<BookSpellTagsTable>(" WHERE user_id=?1 AND book_id=?2"), list_pair, is_english, user_id,
      book_id);
}

Result<std::optional<BookSpellTagsTable>> fetch_spell_tag_table_by_id(db::Connection& conn,
                                                                      const std::string& user_id,
                                                                      const std::string& tag_id, bool is_english) {
  // select_first answers none when no row matches. Here ?1 is the user and ?2 the tag.
  return db::select_first<BookSpellTagsTable>(
      conn, db::select_from<BookSpellTagsTable>(" WHERE user_id=?1 AND tag_id=?2"), by_id_pair, is_english, user_id,
      tag_id);
}

}  // namespace domains::spell_tag::repo
