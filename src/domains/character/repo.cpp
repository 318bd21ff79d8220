#include "domains/character/repo.hpp"

#include "db/statements.hpp"
#include "domains/character/columns.hpp"

namespace domains::character::repo {
namespace {

using columns::Order;
using error::internal_failure;
using error::MessagePair;

constexpr MessagePair add_pair{"Unable to add character.", "Impossible d'ajouter le personnage."};
constexpr MessagePair not_added_pair{"Error adding character.",
                                     "Une erreur s'est produite lors de l'ajout du personnage."};
constexpr MessagePair update_pair{"Unable to update character.", "Impossible de mettre à jour le personnage."};
constexpr MessagePair list_pair{"Unable to retrieve characters.", "Impossible de récupérer les personnages."};
constexpr MessagePair delete_pair{"Unable to delete character.", "Impossible de supprimer le personnage."};
constexpr MessagePair attributes_pair{"Unable to retrieve attributes.", "Impossible de récupérer les attributs."};
constexpr MessagePair add_attribute_pair{"Unable to add attribute.", "Impossible d'ajouter l'attribut."};
constexpr MessagePair delete_attribute_pair{"Unable to delete attribute.", "Impossible de supprimer l'attribut."};
constexpr MessagePair exist_pair{"Unable to check character existence.",
                                 "Impossible de vérifier l'existence du personnage."};
constexpr MessagePair attribute_exist_pair{"Unable to check character attribute existence.",
                                           "Impossible de vérifier l'existence de l'attribut du personnage."};
constexpr MessagePair insert_sync_pair{"Unable to insert character.", "Impossible d'insérer le personnage."};
constexpr MessagePair synced_pair{"Unable to retrieve synced characters.",
                                  "Impossible de récupérer les personnages synchronisés."};
constexpr MessagePair update_attribute_pair{"Unable to update character attribute.",
                                            "Impossible de mettre à jour l'attribut du personnage."};
constexpr MessagePair complete_pair{"Unable to retrieve complete character.",
                                    "Impossible de récupérer le personnage complet."};
constexpr MessagePair insert_sync_attribute_pair{"Unable to insert character attribute.",
                                                 "Impossible d'insérer l'attribut du personnage."};
constexpr MessagePair synced_attributes_pair{"Unable to retrieve synced character attributes.",
                                             "Impossible de récupérer les attributs des personnages synchronisés."};
constexpr MessagePair by_book_attributes_pair{"Unable to retrieve character attributes.",
                                              "Impossible de récupérer les attributs des personnages."};
constexpr MessagePair complete_attribute_pair{"Unable to retrieve complete character attribute.",
                                              "Impossible de récupérer l'attribut de personnage complet."};

constexpr const char* whole_row_columns =
    "character_id, book_id, user_id, first_name, last_name, nickname, age, gender, species, nationality, status, "
    "category, title, image, role, biography, history, speech_pattern, catchphrase, residence, notes, color, "
    "last_update";

BookCharactersTable read_whole_row(db::RowReader& row) {
  BookCharactersTable character;
  character.character_id = row.text(0);
  character.book_id = row.text(1);
  character.user_id = row.text(2);
  character.columns = columns::read(row, 3, Order::CategoryBeforeTitle);
  character.last_update = row.integer(22);
  return character;
}

BookCharactersAttributesTable read_whole_attribute(db::RowReader& row) {
  return {row.text(0), row.text(1), row.text(2), row.text(3), row.text(4), row.integer(5)};
}

Result<bool> exists(db::Connection& conn, const char* sql, const std::string& id, const std::string& user_id,
                    const MessagePair& failure, bool is_english) {
  auto found = db::query_first(
      conn, sql, [&](db::Statement& s) { s.bind(1, id).bind(2, user_id); }, [](db::RowReader&) { return true; },
      failure, is_english);
  if (!found) return fail(found.error());
  return found->has_value();
}

Result<bool> changed_rows(Result<std::int64_t> changed) {
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

}  // namespace

Result<std::string> add_new_character(db::Connection& conn, const std::string& user_id,
                                      const std::string& character_id, const CharacterData& values,
                                      const std::string& book_id, bool is_english,
                                      const std::optional<std::string>& series_character_id,
                                      std::int64_t last_update) {
  const bool linked = series_character_id.has_value();
  const char* sql =
      linked ? "INSERT INTO book_characters (character_id, book_id, user_id, first_name, last_name, nickname, age, "
               "gender, species, nationality, status, category, title, image, role, biography, history, "
               "speech_pattern, catchphrase, residence, notes, color, series_character_id, last_update) VALUES "
               "(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21,?22,?23,?24)"
             : "INSERT INTO book_characters (character_id, book_id, user_id, first_name, last_name, nickname, age, "
               "gender, species, nationality, status, category, title, image, role, biography, history, "
               "speech_pattern, catchphrase, residence, notes, color, last_update) VALUES "
               "(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21,?22,?23)";
  auto inserted = db::execute(
      conn, sql,
      [&](db::Statement& s) {
        s.bind(1, character_id).bind(2, book_id).bind(3, user_id);
        columns::bind(s, 4, values, Order::CategoryBeforeTitle);
        if (linked) {
          s.bind(23, *series_character_id).bind(24, last_update);
        } else {
          s.bind(23, last_update);
        }
      },
      add_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(not_added_pair, is_english);
  return character_id;
}

Result<bool> update_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              const CharacterData& values, std::int64_t last_update, bool is_english,
                              const std::optional<std::string>& series_character_id) {
  const bool linked = series_character_id.has_value();
  const char* sql =
      linked ? "UPDATE book_characters SET first_name=?1, last_name=?2, nickname=?3, age=?4, gender=?5, species=?6, "
               "nationality=?7, status=?8, title=?9, category=?10, image=?11, role=?12, biography=?13, history=?14, "
               "speech_pattern=?15, catchphrase=?16, residence=?17, notes=?18, color=?19, series_character_id=?20, "
               "last_update=?21 WHERE character_id=?22 AND user_id=?23"
             : "UPDATE book_characters SET first_name=?1, last_name=?2, nickname=?3, age=?4, gender=?5, species=?6, "
               "nationality=?7, status=?8, title=?9, category=?10, image=?11, role=?12, biography=?13, history=?14, "
               "speech_pattern=?15, catchphrase=?16, residence=?17, notes=?18, color=?19, last_update=?20 "
               "WHERE character_id=?21 AND user_id=?22";
  return changed_rows(db::execute(
      conn, sql,
      [&](db::Statement& s) {
        columns::bind(s, 1, values, Order::TitleBeforeCategory);
        int next = 20;
        if (linked) s.bind(next++, *series_character_id);
        s.bind(next, last_update).bind(next + 1, character_id).bind(next + 2, user_id);
      },
      update_pair, is_english));
}

Result<std::vector<CharacterResult>> fetch_characters(db::Connection& conn, const std::string& user_id,
                                                      const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT character_id, first_name, last_name, nickname, age, gender, species, nationality, status, title, "
      "category, image, role, biography, history, speech_pattern, catchphrase, residence, notes, color, "
      "series_character_id FROM book_characters WHERE book_id=?1 AND user_id=?2",
      [&](db::Statement& s) { s.bind(1, book_id).bind(2, user_id); },
      [](db::RowReader& row) {
        CharacterResult character;
        character.character_id = row.text(0);
        character.columns = columns::read(row, 1, Order::TitleBeforeCategory);
        character.series_character_id = row.optional_text(20);
        return character;
      },
      list_pair, is_english);
}

Result<bool> delete_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              bool is_english) {
  const auto bind = [&](db::Statement& s) { s.bind(1, character_id).bind(2, user_id); };
  auto attributes = db::execute(conn, "DELETE FROM book_characters_attributes WHERE character_id=?1 AND user_id=?2",
                                bind, delete_pair, is_english);
  if (!attributes) return fail(attributes.error());
  return changed_rows(db::execute(conn, "DELETE FROM book_characters WHERE character_id=?1 AND user_id=?2", bind,
                                  delete_pair, is_english));
}

Result<std::vector<AttributeResult>> fetch_attributes(db::Connection& conn, const std::string& character_id,
                                                      const std::string& user_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT attr_id, attribute_name, attribute_value FROM book_characters_attributes "
      "WHERE character_id=?1 AND user_id=?2",
      [&](db::Statement& s) { s.bind(1, character_id).bind(2, user_id); },
      [](db::RowReader& row) { return AttributeResult{row.text(0), row.text(1), row.text(2)}; }, attributes_pair,
      is_english);
}

Result<std::string> insert_attribute(db::Connection& conn, const std::string& attr_id,
                                     const std::string& character_id, const std::string& user_id,
                                     const std::string& attribute_name, const std::string& attribute_value,
                                     std::int64_t last_update, bool is_english) {
  auto inserted = db::execute(
      conn,
      "INSERT INTO book_characters_attributes (attr_id, character_id, user_id, attribute_name, attribute_value, "
      "last_update) VALUES (?1,?2,?3,?4,?5,?6)",
      [&](db::Statement& s) {
        s.bind(1, attr_id).bind(2, character_id).bind(3, user_id).bind(4, attribute_name).bind(5, attribute_value).bind(
            6, last_update);
      },
      add_attribute_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(add_attribute_pair, is_english);
  return attr_id;
}

Result<bool> delete_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                              bool is_english) {
  return changed_rows(db::execute(
      conn, "DELETE FROM book_characters_attributes WHERE attr_id=?1 AND user_id=?2",
      [&](db::Statement& s) { s.bind(1, attr_id).bind(2, user_id); }, delete_attribute_pair, is_english));
}

Result<bool> is_character_exist(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                                bool is_english) {
  return exists(conn, "SELECT 1 FROM book_characters WHERE character_id=?1 AND user_id=?2", character_id, user_id,
                exist_pair, is_english);
}

Result<bool> is_character_attribute_exist(db::Connection& conn, const std::string& user_id,
                                          const std::string& attr_id, bool is_english) {
  return exists(conn, "SELECT 1 FROM book_characters_attributes WHERE attr_id=?1 AND user_id=?2", attr_id, user_id,
                attribute_exist_pair, is_english);
}

Result<std::vector<BookCharactersTable>> fetch_book_characters(db::Connection& conn, const std::string& user_id,
                                                               const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn, std::string("SELECT ") + whole_row_columns + " FROM book_characters WHERE user_id=?1 AND book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); }, read_whole_row, list_pair, is_english);
}

Result<bool> insert_sync_character(db::Connection& conn, const std::string& character_id,
                                   const std::string& book_id, const std::string& user_id,
                                   const SyncCharacterData& values, std::int64_t last_update, bool is_english) {
  return changed_rows(db::execute(
      conn,
      std::string("INSERT INTO book_characters (") + whole_row_columns +
          ") VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21,?22,?23)",
      [&](db::Statement& s) {
        s.bind(1, character_id).bind(2, book_id).bind(3, user_id);
        columns::bind(s, 4, values, Order::CategoryBeforeTitle);
        s.bind(23, last_update);
      },
      insert_sync_pair, is_english));
}

Result<std::vector<SyncedCharacterResult>> fetch_synced_characters(db::Connection& conn, const std::string& user_id,
                                                                   bool is_english) {
  return db::query_rows(
      conn, "SELECT character_id, book_id, first_name, last_update FROM book_characters WHERE user_id = ?1",
      [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) {
        return SyncedCharacterResult{row.text(0), row.text(1), row.text(2), row.integer(3)};
      },
      synced_pair, is_english);
}

Result<bool> update_character_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                                        const std::string& attribute_name, const std::string& attribute_value,
                                        std::int64_t last_update, bool is_english) {
  return changed_rows(db::execute(
      conn,
      "UPDATE book_characters_attributes SET attribute_name=?1, attribute_value=?2, last_update=?3 "
      "WHERE attr_id=?4 AND user_id=?5",
      [&](db::Statement& s) {
        s.bind(1, attribute_name).bind(2, attribute_value).bind(3, last_update).bind(4, attr_id).bind(5, user_id);
      },
      update_attribute_pair, is_english));
}

Result<std::vector<BookCharactersTable>> fetch_complete_character_by_id(db::Connection& conn,
                                                                        const std::string& character_id,
                                                                        bool is_english) {
  return db::query_rows(
      conn, std::string("SELECT ") + whole_row_columns + " FROM book_characters WHERE character_id = ?1",
      [&](db::Statement& s) { s.bind(1, character_id); }, read_whole_row, complete_pair, is_english);
}

Result<bool> insert_sync_character_attribute(db::Connection& conn, const std::string& attr_id,
                                             const std::string& character_id, const std::string& user_id,
                                             const std::string& attribute_name, const std::string& attribute_value,
                                             std::int64_t last_update, bool is_english) {
  return changed_rows(db::execute(
      conn,
      "INSERT INTO book_characters_attributes (attr_id, character_id, user_id, attribute_name, attribute_value, "
      "last_update) VALUES (?1,?2,?3,?4,?5,?6)",
      [&](db::Statement& s) {
        s.bind(1, attr_id).bind(2, character_id).bind(3, user_id).bind(4, attribute_name).bind(5, attribute_value).bind(
            6, last_update);
      },
      insert_sync_attribute_pair, is_english));
}

Result<std::vector<SyncedCharacterAttributeResult>> fetch_synced_character_attributes(db::Connection& conn,
                                                                                      const std::string& user_id,
                                                                                      bool is_english) {
  return db::query_rows(
      conn,
      "SELECT attr_id, character_id, attribute_name, last_update FROM book_characters_attributes WHERE user_id = ?1",
      [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) {
        return SyncedCharacterAttributeResult{row.text(0), row.text(1), row.text(2), row.integer(3)};
      },
      synced_attributes_pair, is_english);
}

Result<std::vector<BookCharactersAttributesTable>> fetch_all_character_attributes_by_book(
    db::Connection& conn, const std::string& user_id, const std::string& book_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT bca.attr_id, bca.character_id, bca.user_id, bca.attribute_name, bca.attribute_value, bca.last_update "
      "FROM book_characters_attributes bca INNER JOIN book_characters bc ON bca.character_id = bc.character_id "
      "WHERE bca.user_id=?1 AND bc.book_id=?2",
      [&](db::Statement& s) { s.bind(1, user_id).bind(2, book_id); }, read_whole_attribute, by_book_attributes_pair,
      is_english);
}

Result<std::vector<BookCharactersAttributesTable>> fetch_complete_character_attribute_by_id(
    db::Connection& conn, const std::string& attr_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT attr_id, character_id, user_id, attribute_name, attribute_value, last_update "
      "FROM book_characters_attributes WHERE attr_id = ?1",
      [&](db::Statement& s) { s.bind(1, attr_id); }, read_whole_attribute, complete_attribute_pair, is_english);
}

}  // namespace domains::character::repo
