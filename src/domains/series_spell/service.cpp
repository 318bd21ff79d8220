/*
 * Turns plain spell and tag values into the encrypted, hashed rows the repo stores, and turns
 * stored rows back into plain responses. Each operation starts by fetching the user's encryption
 * key, so a missing key fails before the database is touched. Reads load every row first and then
 * decrypt with one FieldCipher; its failure() is checked once, after all fields are processed.
 * Writes create ids and second-precision timestamps here and hash the plain name, not the cipher
 * text. Deletes hand the repo delete to delete_with_tombstone as a callback, together with the
 * tombstone to record.
 */
#include "domains/series_spell/service.hpp"

#include "crypto/encryption.hpp"
#include "crypto/field_cipher.hpp"
#include "crypto/key_manager.hpp"
#include "domains/series_spell/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"
#include "helpers/tag_id_list.hpp"

namespace domains::series_spell::service {
namespace {

constexpr error::MessagePair not_found_pair{"Spell not found.", "Sort non trouvé."};

// An absent value becomes an empty string rather than NULL. A present but empty text is still
// encrypted.
std::string encrypt_or_empty(crypto::FieldCipher& cipher, const std::optional<std::string>& plain) {
  return plain ? cipher.encrypt(*plain) : std::string();
}

// Uses one cipher for every field. Tags are first written as a list text, so absent tags store the
// encryption of an empty list and never NULL. Description and appearance become empty text when
// absent, while the four optional texts go through encrypt_if_present.
Result<repo::StoredSpell> stored_spell(const SeriesSpellValues& spell, const std::string& key) {
  crypto::FieldCipher cipher(key);
  repo::StoredSpell stored;
  stored.name = cipher.encrypt(spell.name);
  stored.description = encrypt_or_empty(cipher, spell.description);
  stored.appearance = encrypt_or_empty(cipher, spell.appearance);
  stored.tags = cipher.encrypt(helpers::tag_id_list::write(spell.tags.value_or(std::vector<std::string>{})));
  stored.power_level = cipher.encrypt_if_present(spell.powerLevel);
  stored.components = cipher.encrypt_if_present(spell.components);
  stored.limitations = cipher.encrypt_if_present(spell.limitations);
  stored.notes = cipher.encrypt_if_present(spell.notes);
  // The encrypt calls are not checked one by one. The cipher's recorded failure is checked here,
  // so a partly encrypted StoredSpell is never returned.
  if (auto failed = cipher.failure()) return fail(*failed);
  return stored;
}

std::vector<std::string> decrypted_tag_ids(crypto::FieldCipher& cipher, const std::optional<std::string>& stored) {
  const auto plain = cipher.decrypt(stored);
  // An empty plain text gives an empty vector without being passed to the list reader.
  if (plain.empty()) return {};
  return helpers::tag_id_list::read(plain);
}

tombstone::service::Tombstone tombstone_of(std::string_view table, const std::string& id, std::int64_t deleted_at) {
  // The third member is left empty; the table name and id identify the deleted row.
  return tombstone::service::Tombstone{table, id, std::nullopt, deleted_at};
}

}  // namespace

Result<SeriesSpellListResponse> get_spell_list(db::Connection& conn, const std::string& user_id,
                                               const std::string& series_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // Both queries must succeed before any decryption starts. If the tag query fails, the spells
  // already read are discarded.
  auto spells = repo::fetch_spells(conn, user_id, series_id, is_english);
  if (!spells) return fail(spells.error());
  auto tags = repo::fetch_tags(conn, user_id, series_id, is_english);
  if (!tags) return fail(tags.error());

  crypto::FieldCipher cipher(*key);
  SeriesSpellListResponse response;
  response.spells.reserve(spells->size());
  for (auto& spell : *spells) {
    // The spell and tag vectors are owned locally, so ids and colours are moved out rather than
    // copied. Names and descriptions are decrypted into new strings.
    response.spells.push_back(SeriesSpellListProps{std::move(spell.spell_id), cipher.decrypt(spell.name),
                                                   cipher.decrypt(spell.description),
                                                   decrypted_tag_ids(cipher, spell.tags)});
  }
  response.tags.reserve(tags->size());
  for (auto& tag : *tags) {
    response.tags.push_back(SeriesSpellTagProps{std::move(tag.tag_id), cipher.decrypt(tag.name), std::move(tag.color)});
  }
  // A single check covers every decrypt in both loops. If any field failed, the whole response is
  // dropped.
  if (auto failed = cipher.failure()) return fail(*failed);
  return response;
}

Result<SeriesSpellDetailProps> get_spell_detail(db::Connection& conn, const std::string& user_id,
                                                const std::string& spell_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto row = repo::fetch_spell_by_id(conn, user_id, spell_id, is_english);
  if (!row) return fail(row.error());
  // A successful query that finds no row is turned into an error carrying not_found_pair.
  if (!*row) return error::internal_failure(not_found_pair, is_english);

  crypto::FieldCipher cipher(*key);
  auto& spell = **row;
  SeriesSpellDetailProps props{std::move(spell.spell_id),
                               cipher.decrypt(spell.name),
                               cipher.decrypt(spell.description),
                               cipher.decrypt(spell.appearance),
                               decrypted_tag_ids(cipher, spell.tags),
                               cipher.decrypt_if_present(spell.power_level),
                               cipher.decrypt_if_present(spell.components),
                               cipher.decrypt_if_present(spell.limitations),
                               cipher.decrypt_if_present(spell.notes)};
  if (auto failed = cipher.failure()) return fail(*failed);
  return props;
}

Result<std::string> add_spell(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                              const SeriesSpellValues& spell, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // The id is created before encryption. If encryption fails, the id is simply never used.
  const std::string spell_id = helpers::create_unique_id();
  auto stored = stored_spell(spell, *key);
  if (!stored) return fail(stored.error());
  // The hash is taken over the plain name, and the time is taken at the moment of the insert.
  return repo::insert_spell(conn, spell_id, series_id, user_id, *stored, crypto::encryption::hash_element(spell.name),
                            helpers::timestamp_in_seconds(), is_english);
}

Result<bool> update_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          const SeriesSpellValues& spell, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto stored = stored_spell(spell, *key);
  if (!stored) return fail(stored.error());
  // This stores exactly what add_spell stores, except that the id and series come from the
  // existing row.
  return repo::update_spell(conn, user_id, spell_id, *stored, crypto::encryption::hash_element(spell.name),
                            helpers::timestamp_in_seconds(), is_english);
}

Result<bool> delete_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          std::int64_t deleted_at, bool is_english) {
  // deleted_at comes from the caller, not from timestamp_in_seconds. The lambda captures by
  // reference and runs inside delete_with_tombstone while conn and the ids are still alive.
  return tombstone::service::delete_with_tombstone(
      conn, user_id, tombstone_of("series_spells", spell_id, deleted_at), is_english,
      [&] { return repo::delete_spell(conn, user_id, spell_id, is_english); });
}

Result<std::string> add_tag(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                            const std::string& name, const std::optional<std::string>& color, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  const std::string tag_id = helpers::create_unique_id();
  // The tag name is encrypted directly with encrypt_data_with_user_key rather than a FieldCipher,
  // so its error is checked at once. The colour is passed on unencrypted.
  auto encrypted = crypto::encryption::encrypt_data_with_user_key(name, *key);
  if (!encrypted) return fail(encrypted.error());
  return repo::insert_tag(conn, tag_id, series_id, user_id, *encrypted, crypto::encryption::hash_element(name), color,
                          helpers::timestamp_in_seconds(), is_english);
}

Result<bool> update_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                        const std::string& name, const std::optional<std::string>& color, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto encrypted = crypto::encryption::encrypt_data_with_user_key(name, *key);
  if (!encrypted) return fail(encrypted.error());
  // The name is encrypted again and hashed again, and the timestamp is refreshed on every update.
  return repo::update_tag(conn, user_id, tag_id, *encrypted, crypto::encryption::hash_element(name), color,
                          helpers::timestamp_in_seconds(), is_english);
}

Result<bool> delete_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                        std::int64_t deleted_at, bool is_english) {
  // Uses the same tombstone path as delete_spell, with the series_spell_tags table name.
  return tombstone::service::delete_with_tombstone(
      conn, user_id, tombstone_of("series_spell_tags", tag_id, deleted_at), is_english,
      [&] { return repo::delete_tag(conn, user_id, tag_id, is_english); });
}

}  // namespace domains::series_spell::service
