#include "domains/series_character/repo.hpp"

#include "db/statements.hpp"
#include "domains/character/columns.hpp"

namespace domains::series_character::repo {
namespace {

using character::columns::Order;
using error::internal_failure;
using error::MessagePair;
namespace columns = character::columns;

constexpr MessagePair exist_pair{"Unable to check character existence.",
                                 "Impossible de vérifier l'existence du personnage."};
constexpr MessagePair add_pair{"Unable to add character.", "Impossible d'ajouter le personnage."};
constexpr MessagePair not_added_pair{"Error adding character.",
                                     "Une erreur s'est produite lors de l'ajout du personnage."};
constexpr MessagePair update_pair{"Unable to update character.", "Impossible de mettre à jour le personnage."};
constexpr MessagePair delete_pair{"Unable to delete character.", "Impossible de supprimer le personnage."};
constexpr MessagePair add_attribute_pair{"Unable to add attribute.", "Impossible d'ajouter l'attribut."};
constexpr MessagePair attribute_not_added_pair{"Error adding attribute.",
                                               "Une erreur s'est produite lors de l'ajout de l'attribut."};
constexpr MessagePair delete_attribute_pair{"Unable to delete attribute.", "Impossible de supprimer l'attribut."};
constexpr MessagePair list_pair{"Unable to retrieve series characters.",
                                "Impossible de récupérer les personnages de la série."};
constexpr MessagePair attributes_pair{"Unable to retrieve attributes.", "Impossible de récupérer les attributs."};
constexpr MessagePair insert_sync_pair{"Unable to insert character for sync.",
                                       "Impossible d'insérer le personnage pour sync."};
constexpr MessagePair update_sync_pair{"Unable to update character for sync.",
                                       "Impossible de mettre à jour le personnage pour sync."};
constexpr MessagePair attribute_exist_pair{"Unable to check attribute existence.",
                                           "Impossible de vérifier l'existence de l'attribut."};
constexpr MessagePair insert_sync_attribute_pair{"Unable to insert attribute for sync.",
                                                 "Impossible d'insérer l'attribut pour sync."};
constexpr MessagePair update_sync_attribute_pair{"Unable to update attribute for sync.",
                                                 "Impossible de mettre à jour l'attribut pour sync."};
constexpr MessagePair table_pair{"Unable to retrieve characters for sync.",
                                 "Impossible de récupérer les personnages pour sync."};
constexpr MessagePair by_series_attributes_pair{"Unable to retrieve attributes by series.",
                                                "Impossible de récupérer les attributs par série."};
constexpr MessagePair synced_pair{"Unable to retrieve series characters for sync.",
                                  "Impossible de récupérer les personnages de série pour sync."};
constexpr MessagePair synced_attributes_pair{"Unable to retrieve character attributes for sync.",
                                             "Impossible de récupérer les attributs de personnage pour sync."};

constexpr const char* insert_character_sql =
    "INSERT INTO series_characters (character_id, series_id, user_id, first_name, last_name, nickname, age, gender, "
    "species, nationality, status, category, title, image, role, biography, history, speech_pattern, catchphrase, "
    "residence, notes, color, last_update) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, "
    "?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23)";

constexpr const char* insert_attribute_sql =
    "INSERT INTO series_characters_attributes (attr_id, character_id, user_id, attribute_name, attribute_value, "
    "last_update) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";

Result<bool> changed_rows(Result<std::int64_t> changed) {
  if (!changed) return fail(changed.error());
  return *changed > 0;
}

Result<bool> exists(db::Connection& conn, const char* sql, const std::string& id, const std::string& user_id,
                    const MessagePair& failure, bool is_english) {
  auto found = db::query_first(
      conn, sql, [&](db::Statement& s) { s.bind(1, id).bind(2, user_id); }, [](db::RowReader&) { return true; },
      failure, is_english);
  if (!found) return fail(found.error());
  return found->has_value();
}

void bind_new_character(db::Statement& s, const std::string& character_id, const std::string& series_id,
                        const std::string& user_id, const CharacterColumns& values, std::int64_t last_update) {
  s.bind(1, character_id).bind(2, series_id).bind(3, user_id);
  columns::bind(s, 4, values, Order::CategoryBeforeTitle);
  s.bind(23, last_update);
}

void bind_attribute(db::Statement& s, const std::string& attr_id, const std::string& character_id,
                    const std::string& user_id, const std::string& name, const std::string& value,
                    std::int64_t last_update) {
  s.bind(1, attr_id).bind(2, character_id).bind(3, user_id).bind(4, name).bind(5, value).bind(6, last_update);
}

}  // namespace

Result<bool> is_character_exist(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                                bool is_english) {
  return exists(conn, "SELECT 1 FROM series_characters WHERE character_id = ?1 AND user_id = ?2", character_id,
                user_id, exist_pair, is_english);
}

Result<std::string> add_new_character(db::Connection& conn, const std::string& user_id,
                                      const std::string& character_id, const CharacterColumns& values,
                                      const std::string& series_id, std::int64_t last_update, bool is_english) {
  auto inserted = db::execute(
      conn, insert_character_sql,
      [&](db::Statement& s) { bind_new_character(s, character_id, series_id, user_id, values, last_update); },
      add_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(not_added_pair, is_english);
  return character_id;
}

Result<bool> update_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              const CharacterColumns& values, std::int64_t last_update, bool is_english) {
  return changed_rows(db::execute(
      conn,
      "UPDATE series_characters SET first_name = ?1, last_name = ?2, nickname = ?3, age = ?4, gender = ?5, "
      "species = ?6, nationality = ?7, status = ?8, title = ?9, category = ?10, image = ?11, role = ?12, "
      "biography = ?13, history = ?14, speech_pattern = ?15, catchphrase = ?16, residence = ?17, notes = ?18, "
      "color = ?19, last_update = ?20 WHERE character_id = ?21 AND user_id = ?22",
      [&](db::Statement& s) {
        columns::bind(s, 1, values, Order::TitleBeforeCategory);
        s.bind(20, last_update).bind(21, character_id).bind(22, user_id);
      },
      update_pair, is_english));
}

Result<bool> delete_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              bool is_english) {
  const auto bind = [&](db::Statement& s) { s.bind(1, character_id).bind(2, user_id); };
  auto attributes = db::execute(conn,
                                "DELETE FROM series_characters_attributes WHERE character_id = ?1 AND user_id = ?2",
                                bind, delete_pair, is_english);
  if (!attributes) return fail(attributes.error());
  return changed_rows(db::execute(conn, "DELETE FROM series_characters WHERE character_id = ?1 AND user_id = ?2",
                                  bind, delete_pair, is_english));
}

Result<std::string> insert_attribute(db::Connection& conn, const std::string& attr_id,
                                     const std::string& character_id, const std::string& user_id,
                                     const std::string& attribute_name, const std::string& attribute_value,
                                     std::int64_t last_update, bool is_english) {
  auto inserted = db::execute(
      conn, insert_attribute_sql,
      [&](db::Statement& s) {
        bind_attribute(s, attr_id, character_id, user_id, attribute_name, attribute_value, last_update);
      },
      add_attribute_pair, is_english);
  if (!inserted) return fail(inserted.error());
  if (*inserted == 0) return internal_failure(attribute_not_added_pair, is_english);
  return attr_id;
}

Result<bool> delete_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                              bool is_english) {
  return changed_rows(db::execute(
      conn, "DELETE FROM series_characters_attributes WHERE attr_id = ?1 AND user_id = ?2",
      [&](db::Statement& s) { s.bind(1, attr_id).bind(2, user_id); }, delete_attribute_pair, is_english));
}

Result<std::vector<SeriesCharacterResult>> fetch_characters(db::Connection& conn, const std::string& user_id,
                                                            const std::string& series_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT character_id, first_name, last_name, nickname, age, gender, species, nationality, status, title, "
      "category, image, role, biography, history, speech_pattern, catchphrase, residence, notes, color "
      "FROM series_characters WHERE series_id = ?1 AND user_id = ?2",
      [&](db::Statement& s) { s.bind(1, series_id).bind(2, user_id); },
      [](db::RowReader& row) {
        return SeriesCharacterResult{row.text(0), columns::read(row, 1, Order::TitleBeforeCategory)};
      },
      list_pair, is_english);
}

Result<std::vector<SeriesCharacterAttributeResult>> fetch_attributes(db::Connection& conn,
                                                                     const std::string& character_id,
                                                                     const std::string& user_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT attr_id, attribute_name, attribute_value FROM series_characters_attributes "
      "WHERE character_id = ?1 AND user_id = ?2",
      [&](db::Statement& s) { s.bind(1, character_id).bind(2, user_id); },
      [](db::RowReader& row) { return SeriesCharacterAttributeResult{row.text(0), row.text(1), row.text(2)}; },
      attributes_pair, is_english);
}

Result<bool> insert_sync_series_character(db::Connection& conn, const std::string& character_id,
                                          const std::string& series_id, const std::string& user_id,
                                          const CharacterColumns& values, std::int64_t last_update, bool is_english) {
  return changed_rows(db::execute(
      conn,
      std::string(insert_character_sql) +
          " ON CONFLICT(character_id) DO UPDATE SET first_name = excluded.first_name, last_name = excluded.last_name, "
          "nickname = excluded.nickname, age = excluded.age, gender = excluded.gender, species = excluded.species, "
          "nationality = excluded.nationality, status = excluded.status, category = excluded.category, "
          "title = excluded.title, image = excluded.image, role = excluded.role, biography = excluded.biography, "
          "history = excluded.history, speech_pattern = excluded.speech_pattern, catchphrase = excluded.catchphrase, "
          "residence = excluded.residence, notes = excluded.notes, color = excluded.color, "
          "last_update = excluded.last_update",
      [&](db::Statement& s) { bind_new_character(s, character_id, series_id, user_id, values, last_update); },
      insert_sync_pair, is_english));
}

Result<bool> update_sync_series_character(db::Connection& conn, const std::string& user_id,
                                          const std::string& character_id, const CharacterColumns& values,
                                          std::int64_t last_update, bool is_english) {
  return changed_rows(db::execute(
      conn,
      "UPDATE series_characters SET first_name = ?1, last_name = ?2, nickname = ?3, age = ?4, gender = ?5, "
      "species = ?6, nationality = ?7, status = ?8, category = ?9, title = ?10, image = ?11, role = ?12, "
      "biography = ?13, history = ?14, speech_pattern = ?15, catchphrase = ?16, residence = ?17, notes = ?18, "
      "color = ?19, last_update = ?20 WHERE character_id = ?21 AND user_id = ?22",
      [&](db::Statement& s) {
        columns::bind(s, 1, values, Order::CategoryBeforeTitle);
        s.bind(20, last_update).bind(21, character_id).bind(22, user_id);
      },
      update_sync_pair, is_english));
}

Result<bool> series_character_attribute_exists(db::Connection& conn, const std::string& user_id,
                                               const std::string& attr_id, bool is_english) {
  return exists(conn, "SELECT 1 FROM series_characters_attributes WHERE attr_id = ?1 AND user_id = ?2", attr_id,
                user_id, attribute_exist_pair, is_english);
}

Result<bool> insert_sync_series_character_attribute(db::Connection& conn, const std::string& attr_id,
                                                    const std::string& character_id, const std::string& user_id,
                                                    const std::string& attribute_name,
                                                    const std::string& attribute_value, std::int64_t last_update,
                                                    bool is_english) {
  return changed_rows(db::execute(
      conn,
      std::string(insert_attribute_sql) +
          " ON CONFLICT(attr_id) DO UPDATE SET attribute_name = excluded.attribute_name, "
          "attribute_value = excluded.attribute_value, last_update = excluded.last_update",
      [&](db::Statement& s) {
        bind_attribute(s, attr_id, character_id, user_id, attribute_name, attribute_value, last_update);
      },
      insert_sync_attribute_pair, is_english));
}

Result<bool> update_sync_series_character_attribute(db::Connection& conn, const std::string& user_id,
                                                    const std::string& attr_id, const std::string& attribute_name,
                                                    const std::string& attribute_value, std::int64_t last_update,
                                                    bool is_english) {
  return changed_rows(db::execute(
      conn,
      "UPDATE series_characters_attributes SET attribute_name = ?1, attribute_value = ?2, last_update = ?3 "
      "WHERE attr_id = ?4 AND user_id = ?5",
      [&](db::Statement& s) {
        s.bind(1, attribute_name).bind(2, attribute_value).bind(3, last_update).bind(4, attr_id).bind(5, user_id);
      },
      update_sync_attribute_pair, is_english));
}

Result<std::vector<SeriesCharactersTableResult>> fetch_series_characters_table(db::Connection& conn,
                                                                               const std::string& user_id,
                                                                               const std::string& series_id,
                                                                               bool is_english) {
  return db::query_rows(
      conn,
      "SELECT character_id, series_id, user_id, first_name, last_name, nickname, age, gender, species, nationality, "
      "status, title, category, image, role, biography, history, speech_pattern, catchphrase, residence, notes, "
      "color, last_update FROM series_characters WHERE series_id = ?1 AND user_id = ?2",
      [&](db::Statement& s) { s.bind(1, series_id).bind(2, user_id); },
      [](db::RowReader& row) {
        SeriesCharactersTableResult character;
        character.character_id = row.text(0);
        character.series_id = row.text(1);
        character.user_id = row.text(2);
        character.columns = columns::read(row, 3, Order::TitleBeforeCategory);
        character.last_update = row.integer(22);
        return character;
      },
      table_pair, is_english);
}

Result<std::vector<SeriesCharacterAttributesTableResult>> fetch_series_character_attributes_by_series_id(
    db::Connection& conn, const std::string& user_id, const std::string& series_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT sca.attr_id, sca.character_id, sca.user_id, sca.attribute_name, sca.attribute_value, sca.last_update "
      "FROM series_characters_attributes sca INNER JOIN series_characters sc ON sca.character_id = sc.character_id "
      "WHERE sc.series_id = ?1 AND sc.user_id = ?2",
      [&](db::Statement& s) { s.bind(1, series_id).bind(2, user_id); },
      [](db::RowReader& row) {
        return SeriesCharacterAttributesTableResult{row.text(0), row.text(1), row.text(2),
                                                    row.text(3), row.text(4), row.integer(5)};
      },
      by_series_attributes_pair, is_english);
}

Result<std::vector<SyncedSeriesCharacterResult>> fetch_synced_series_characters(db::Connection& conn,
                                                                                const std::string& user_id,
                                                                                bool is_english) {
  return db::query_rows(
      conn, "SELECT character_id, series_id, first_name, last_update FROM series_characters WHERE user_id = ?1",
      [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) {
        return SyncedSeriesCharacterResult{row.text(0), row.text(1), row.text(2), row.integer(3)};
      },
      synced_pair, is_english);
}

Result<std::vector<SyncedSeriesCharacterAttributeResult>> fetch_synced_series_character_attributes(
    db::Connection& conn, const std::string& user_id, bool is_english) {
  return db::query_rows(
      conn,
      "SELECT attr_id, character_id, attribute_name, last_update FROM series_characters_attributes WHERE user_id = ?1",
      [&](db::Statement& s) { s.bind(1, user_id); },
      [](db::RowReader& row) {
        return SyncedSeriesCharacterAttributeResult{row.text(0), row.text(1), row.text(2), row.integer(3)};
      },
      synced_attributes_pair, is_english);
}

}  // namespace domains::series_character::repo
