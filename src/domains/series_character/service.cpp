/*
 * Carries out the series character commands between the adapters and the repo. It fetches the
 * user's encryption key, encrypts sheets and attribute items before they are stored, and decrypts
 * what the repo returns. Adding a character writes the row and every item of the sheet's sections
 * inside a single db::in_transaction call, and the first failing item becomes that call's result.
 * Updating and deleting first require the character to exist for the user and answer not-found
 * otherwise. Deletes go through the tombstone service with a record naming the table, the id and
 * the deletion time.
 */
#include "domains/series_character/service.hpp"

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/stored_text.hpp"
#include "domains/character/stored_sheet.hpp"
#include "domains/series_character/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::series_character::service {
namespace {

using character::stored_sheet::EmptyTexts;
using error::AppError;

AppError not_found(bool is_english) {
  return AppError::not_found(error::pick(is_english, "Character not found.", "Personnage non trouvé."));
}

// One item under a key already read.
Result<std::string> insert_item(db::Connection& conn, const std::string& key, const std::string& character_id,
                                const std::string& user_id, std::string_view type, const std::string& name,
                                bool is_english) {
  // Each item gets a fresh id and timestamp. The type is stored as attribute_name and the name as
  // attribute_value, both encrypted with the one key passed in.
  const std::string attr_id = helpers::create_unique_id();
  const std::int64_t last_update = helpers::timestamp_in_seconds();
  auto encrypted_type = crypto::encryption::encrypt_data_with_user_key(type, key);
  if (!encrypted_type) return fail(encrypted_type.error());
  auto encrypted_name = crypto::encryption::encrypt_data_with_user_key(name, key);
  if (!encrypted_name) return fail(encrypted_name.error());
  return repo::insert_attribute(conn, attr_id, character_id, user_id, *encrypted_type, *encrypted_name, last_update,
                                is_english);
}

// Whether the user has the character; false is the not-found refusal.
Result<void> require_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                               bool is_english) {
  auto exists = repo::is_character_exist(conn, user_id, character_id, is_english);
  if (!exists) return fail(exists.error());
  if (!*exists) return fail(not_found(is_english));
  return {};
}

}  // namespace

Result<std::vector<SeriesCharacterListProps>> get_character_list(db::Connection& conn, const std::string& user_id,
                                                                 const std::string& series_id, bool is_english) {
  auto rows = repo::fetch_characters(conn, user_id, series_id, is_english);
  if (!rows) return fail(rows.error());
  std::vector<SeriesCharacterListProps> list;
  // An empty list returns before the key is fetched, so a user with no characters in the series
  // needs no readable key.
  if (rows->empty()) return list;
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  list.reserve(rows->size());
  for (auto& row : *rows) {
    // The first row that fails to decrypt fails the whole call, and no partial list is returned.
    auto props = character::stored_sheet::decrypt_props(std::move(row.character_id), row, *key);
    if (!props) return fail(props.error());
    list.push_back(SeriesCharacterListProps{std::move(*props)});
  }
  return list;
}

Result<CharacterAttributesResponse> get_character_attributes(db::Connection& conn, const std::string& user_id,
                                                             const std::string& character_id, bool is_english) {
  // Unlike the list, the key is fetched before the query, so a key failure is reported even when
  // there are no attributes.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto rows = repo::fetch_attributes(conn, character_id, user_id, is_english);
  if (!rows) return fail(rows.error());
  CharacterAttributesResponse response;
  response.attributes.reserve(rows->size());
  for (auto& row : *rows) {
    // Only attribute_value, the item's name, is decrypted and returned. The stored type is not
    // read back.
    auto name = crypto::stored_text::decrypt_unless_empty(row.attribute_value, *key);
    if (!name) return fail(name.error());
    response.attributes.push_back({std::move(row.attr_id), std::move(*name)});
  }
  return response;
}

Result<std::string> add_new_character(db::Connection& conn, const std::string& user_id,
                                      const SeriesCharacterPropsPost& character, const std::string& series_id,
                                      bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  const std::string character_id = helpers::create_unique_id();
  const std::int64_t last_update = helpers::timestamp_in_seconds();
  // Encryption finishes before the transaction opens, so an encryption error returns before
  // anything is written.
  auto values = character::stored_sheet::encrypt(character, *key, EmptyTexts::StoreNull);
  if (!values) return fail(values.error());

  return db::in_transaction(conn, [&]() -> Result<std::string> {
    auto added = repo::add_new_character(conn, user_id, character_id, *values, series_id, last_update, is_english);
    if (!added) return fail(added.error());
    std::optional<AppError> failure;
    // An error cannot be returned out of the section callback, so the first one is kept in failure
    // and every later item, in this section and the following ones, returns at once.
    character.for_each_section([&](std::string_view section, const std::vector<character::NameItem>& items) {
      for (const auto& item : items) {
        if (failure) return;
        auto inserted = insert_item(conn, *key, character_id, user_id, section, item.name, is_english);
        if (!inserted) failure = inserted.error();
      }
    });
    if (failure) return fail(std::move(*failure));
    return character_id;
  });
}

Result<bool> update_character(db::Connection& conn, const std::string& user_id,
                              const SeriesCharacterPropsPost& character, bool is_english) {
  // A sheet without an id is refused as an internal error, not as not-found.
  if (!character.id) {
    return fail(AppError::internal(error::pick(is_english, "Character ID required.", "ID du personnage requis.")));
  }
  // The existence check runs before the key and encryption, so a missing character is reported as
  // not-found even when the key cannot be read.
  if (auto found = require_character(conn, user_id, *character.id, is_english); !found) return fail(found.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  const std::int64_t last_update = helpers::timestamp_in_seconds();
  auto values = character::stored_sheet::encrypt(character, *key, EmptyTexts::StoreNull);
  if (!values) return fail(values.error());
  // No transaction is opened for the update. The repo's false, meaning no row matched, is returned
  // as it is.
  return repo::update_character(conn, user_id, *character.id, *values, last_update, is_english);
}

Result<bool> delete_character(db::Connection& conn, const std::string& user_id, const std::string& character_id,
                              std::int64_t deleted_at, bool is_english) {
  if (auto found = require_character(conn, user_id, character_id, is_english); !found) return fail(found.error());
  // The repo delete is passed as a callback, and the tombstone record carries no third value.
  return tombstone::service::delete_with_tombstone(
      conn, user_id, {"series_characters", character_id, std::nullopt, deleted_at}, is_english,
      [&] { return repo::delete_character(conn, user_id, character_id, is_english); });
}

Result<std::string> add_new_attribute(db::Connection& conn, const std::string& character_id,
                                      const std::string& user_id, const std::string& type, const std::string& name,
                                      bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // One item is added through the same path used for the items of a new character, but outside any
  // transaction.
  return insert_item(conn, *key, character_id, user_id, type, name, is_english);
}

Result<bool> delete_attribute(db::Connection& conn, const std::string& user_id, const std::string& attr_id,
                              std::int64_t deleted_at, bool is_english) {
  // No existence check runs first. The repo delete, run as the callback, answers false for an id
  // the user does not have.
  return tombstone::service::delete_with_tombstone(
      conn, user_id, {"series_characters_attributes", attr_id, std::nullopt, deleted_at}, is_english,
      [&] { return repo::delete_attribute(conn, user_id, attr_id, is_english); });
}

}  // namespace domains::series_character::service
