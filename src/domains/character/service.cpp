/*
 * Turns character commands into encrypted rows and back. Each command first reads the user's key
 * from the key manager, encrypts through stored_sheet or the encryption helpers, and hands the
 * results to the character repo. Creation runs the character row and all its items inside one
 * db::in_transaction call, while update and single-item insert run one statement each. Reads
 * decrypt row by row, and the first bad value fails the whole read. Deletions build a tombstone
 * and pass the repo deletion as a callback to the tombstone service.
 */
#include "domains/character/service.hpp"

#include <unordered_map>

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/stored_text.hpp"
#include "domains/book/repo.hpp"
#include "domains/character/repo.hpp"
#include "domains/character/stored_sheet.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::character::service {
namespace {

using stored_sheet::EmptyTexts;

// One item under a key already read: creation reads the key once for all
// its items.
Result<std::string> insert_item(db::Connection& conn, const std::string& key, const std::string& character_id,
                                const std::string& user_id, std::string_view type, const std::string& name,
                                bool is_english, const std::optional<std::string>& id) {
  const std::string attr_id = helpers::create_unique_id(id);
  // The section type goes into the attribute_name column and the item's name into attribute_value.
  // Each is encrypted separately, and either failure returns before any insert.
  auto encrypted_type = crypto::encryption::encrypt_data_with_user_key(type, key);
  if (!encrypted_type) return fail(encrypted_type.error());
  auto encrypted_name = crypto::encryption::encrypt_data_with_user_key(name, key);
  if (!encrypted_name) return fail(encrypted_name.error());
  // Each item gets its own timestamp here, not the character's last_update.
  return repo::insert_attribute(conn, attr_id, character_id, user_id, *encrypted_type, *encrypted_name,
                                helpers::timestamp_in_seconds(), is_english);
}

}  // namespace

Result<std::string> add_new_character(db::Connection& conn, const std::string& user_id,
                                      const CharacterPropsPost& character, const std::string& book_id,
                                      bool is_english, const std::optional<std::string>& id) {
  // The key, the id and the encrypted sheet are all prepared before the transaction starts, so a
  // key or encryption failure writes nothing.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  const std::string character_id = helpers::create_unique_id(id);
  const std::int64_t last_update = helpers::timestamp_in_seconds();
  auto values = stored_sheet::encrypt(character, *key, EmptyTexts::EncryptAll);
  if (!values) return fail(values.error());

  return db::in_transaction(conn, [&]() -> Result<std::string> {
    // The character row goes in first, so the item rows that follow refer to a stored character.
    auto added = repo::add_new_character(conn, user_id, character_id, *values, book_id, is_english,
                                         character.seriesCharacterId, last_update);
    if (!added) return fail(added.error());
    // The for_each_section callback returns nothing, so the first failing insert is kept here and
    // every later item sees it and is skipped. Example: section A has two items and B has one; if
    // A's second insert fails, B's item is never tried and that error leaves the transaction
    // lambda.
    std::optional<error::AppError> failure;
    character.for_each_section([&](std::string_view section, const std::vector<AttributeName>& items) {
      for (const auto& item : items) {
        if (failure) return;
        auto inserted = insert_item(conn, *key, character_id, user_id, section, item.name, is_english, std::nullopt);
        if (!inserted) failure = inserted.error();
      }
    });
    if (failure) return fail(std::move(*failure));
    return character_id;
  });
}

Result<bool> update_character(db::Connection& conn, const std::string& user_id, const CharacterPropsPost& character,
                              bool is_english) {
  // The key is read before the id check, so a user without a key gets the key error even where the
  // call would otherwise answer false.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  if (!character.id) return false;
  const std::int64_t last_update = helpers::timestamp_in_seconds();
  auto values = stored_sheet::encrypt(character, *key, EmptyTexts::EncryptAll);
  if (!values) return fail(values.error());
  // A single statement with no transaction; the character's sections are not written.
  return repo::update_character(conn, user_id, *character.id, *values, last_update, is_english,
                                character.seriesCharacterId);
}

Result<CharacterListResponse> get_character_list(db::Connection& conn, const std::string& user_id,
                                                 const std::string& book_id, bool is_english) {
  // The tools result holds an optional row: a missing row is not an error and only leaves enabled
  // false, while the characters are still listed.
  auto tools = book::repo::fetch_book_tools(conn, user_id, book_id, is_english);
  if (!tools) return fail(tools.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto rows = repo::fetch_characters(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());

  CharacterListResponse response;
  response.enabled = tools->has_value() && (*tools)->characters_enabled == 1;
  response.characters.reserve(rows->size());
  for (auto& row : *rows) {
    // Rows are decrypted in fetch order, and the first one that fails makes the whole list fail.
    // The series link is copied as stored, without decryption.
    auto props = stored_sheet::decrypt_props(std::move(row.character_id), row, *key);
    if (!props) return fail(props.error());
    props->seriesCharacterId = std::move(row.series_character_id);
    response.characters.push_back(std::move(*props));
  }
  return response;
}

Result<bool> delete_character(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              const std::string& character_id, std::int64_t deleted_at, bool is_english) {
  // Book characters' tombstones carry an id of their own.
  const tombstone::service::Tombstone tombstone{"book_characters", character_id, book_id, deleted_at,
                                                helpers::create_unique_id()};
  // The repo deletion, which removes the attributes before the character, is passed as a callback
  // rather than run here.
  return tombstone::service::delete_with_tombstone(
      conn, user_id, tombstone, is_english, [&] { return repo::delete_character(conn, user_id, character_id, is_english); });
}

Result<std::vector<CharacterAttribute>> get_attributes(db::Connection& conn, const std::string& character_id,
                                                       const std::string& user_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto rows = repo::fetch_attributes(conn, character_id, user_id, is_english);
  if (!rows) return fail(rows.error());

  std::vector<CharacterAttribute> groups;
  // Maps each decrypted section name to its index in groups, so a later row of the same section
  // joins the existing group. Example: rows (traits, a), (looks, b), (traits, c) give traits [a,
  // c], then looks [b].
  std::unordered_map<std::string, std::size_t> group_of;
  for (auto& row : *rows) {
    // The section key is always decrypted: an empty stored key is a fault.
    auto type = crypto::encryption::decrypt_data_with_user_key(row.attribute_name, *key);
    if (!type) return fail(type.error());
    // The value goes through decrypt_unless_empty, not the strict decryption used for the section
    // name above.
    auto name = crypto::stored_text::decrypt_unless_empty(row.attribute_value, *key);
    if (!name) return fail(name.error());
    auto [found, added] = group_of.try_emplace(*type, groups.size());
    if (added) groups.push_back(CharacterAttribute{*type, {}});
    groups[found->second].values.push_back(Attribute{std::move(row.attr_id), std::move(*name)});
  }
  return groups;
}

Result<std::string> add_new_attribute(db::Connection& conn, const std::string& character_id,
                                      const std::string& user_id, const std::string& type, const std::string& name,
                                      bool is_english, const std::optional<std::string>& id) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // There is no transaction here, since this single insert is the only write.
  return insert_item(conn, *key, character_id, user_id, type, name, is_english, id);
}

Result<bool> delete_attribute(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              const std::string& attr_id, std::int64_t deleted_at, bool is_english) {
  const tombstone::service::Tombstone tombstone{"book_characters_attributes", attr_id, book_id, deleted_at,
                                                helpers::create_unique_id()};
  return tombstone::service::delete_with_tombstone(
      conn, user_id, tombstone, is_english, [&] { return repo::delete_attribute(conn, user_id, attr_id, is_english); });
}

}  // namespace domains::character::service
