/*
 * Spell and spell-tag commands that sit between the interface and the repositories. Each one first
 * gets the user's encryption key. It then encrypts texts on the way to the store, or decrypts them
 * on the way out. A FieldCipher records any failure instead of answering per call, so a batch of
 * encrypt or decrypt calls is followed by one `failure()` check. The list resolves each spell's
 * decrypted tag ids against the book's tags, which it reads through `get_spell_tags`. Deleting a
 * tag strips its id from the spells that hold it and then deletes the tag under a tombstone, both
 * inside one `db::in_transaction` call.
 */
#include "domains/spell/service.hpp"

#include <algorithm>
#include <unordered_map>

#include "crypto/encryption.hpp"
#include "crypto/field_cipher.hpp"
#include "crypto/key_manager.hpp"
#include "domains/book/repo.hpp"
#include "domains/spell/repo.hpp"
#include "domains/spell_tag/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"
#include "helpers/list_preview.hpp"
#include "helpers/tag_id_list.hpp"

namespace domains::spell::service {
namespace {

using error::MessagePair;

// Used only by get_spell_detail, handed with is_english to internal_failure when the user has no
// spell of the id.
constexpr MessagePair not_found_pair{"Spell not found.", "Sort non trouvé."};

// The stored values of a spell the interface sent: every text encrypted
// (the empty ones too), the optional ones only when present.
Result<repo::SpellValues> stored_values(const SpellData& spell, const std::string& key) {
  // One cipher serves every field, and no call is checked on its own. If any field fails, the
  // values built so far are dropped by the single check below and never reach the store.
  crypto::FieldCipher cipher(key);
  repo::SpellValues values;
  values.name = cipher.encrypt(spell.name);
  // The hash is taken from the plain name, not from its cipher.
  values.name_hash = crypto::encryption::hash_element(spell.name);
  values.description = cipher.encrypt(spell.description);
  values.appearance = cipher.encrypt(spell.appearance);
  // The tag ids are written as one list text and encrypted as a single field, so an empty list is
  // still stored as a cipher.
  values.tags = cipher.encrypt(helpers::tag_id_list::write(spell.tags));
  // encrypt_if_present leaves an absent optional absent, so the column stays empty rather than
  // holding an encrypted empty text.
  values.power_level = cipher.encrypt_if_present(spell.powerLevel);
  values.components = cipher.encrypt_if_present(spell.components);
  values.limitations = cipher.encrypt_if_present(spell.limitations);
  values.notes = cipher.encrypt_if_present(spell.notes);
  if (auto failed = cipher.failure()) return fail(*failed);
  return values;
}

// A spell with no stored tags gives an empty list without touching the cipher. A failed decrypt is
// left in the cipher for the caller's failure check.
std::vector<std::string> decrypted_tag_ids(crypto::FieldCipher& cipher, const std::optional<std::string>& stored) {
  if (!stored) return {};
  return helpers::tag_id_list::read(cipher.decrypt(*stored));
}

}  // namespace

Result<SpellProps> add_spell(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                             const SpellData& spell, bool is_english) {
  // The key is fetched before any id or write, so a missing key leaves nothing stored.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // The id is made here and is both stored and answered.
  const std::string spell_id = helpers::create_unique_id();
  auto values = stored_values(spell, *key);
  if (!values) return fail(values.error());
  // The last update is the current time in seconds. The series link goes to the repo unencrypted.
  auto added = repo::insert_spell(conn, spell_id, book_id, user_id, *values, helpers::timestamp_in_seconds(),
                                  is_english, spell.seriesSpellId);
  if (!added) return fail(added.error());
  // Answered from what was sent, not read back or decrypted, so the caller gets its own plain
  // texts with the new id.
  return SpellProps{spell_id,          spell.name,       spell.description, spell.appearance, spell.tags,
                    spell.powerLevel,  spell.components, spell.limitations, spell.notes,      spell.seriesSpellId};
}

Result<bool> update_spell(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                          const SpellData& spell, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto values = stored_values(spell, *key);
  if (!values) return fail(values.error());
  // The repo's answer is passed on as it is: false when no row of this user has the id.
  return repo::update_spell(conn, user_id, spell_id, *values, helpers::timestamp_in_seconds(), is_english,
                            spell.seriesSpellId);
}

Result<SpellProps> get_spell_detail(db::Connection& conn, const std::string& user_id, const std::string& spell_id,
                                    bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // The result distinguishes a failed read (an error) from a missing row (an empty optional), and
  // the two are handled apart.
  auto row = repo::fetch_spell_by_id(conn, user_id, spell_id, is_english);
  if (!row) return fail(row.error());
  // An absent row is a not-found failure, not an empty answer.
  if (!*row) return error::internal_failure(not_found_pair, is_english);

  crypto::FieldCipher cipher(*key);
  // The fetched row is moved from, because it is not used after the props are built.
  auto& spell = **row;
  SpellProps props{std::move(spell.spell_id),
                   cipher.decrypt(spell.name),
                   cipher.decrypt(spell.description),
                   cipher.decrypt(spell.appearance),
                   decrypted_tag_ids(cipher, spell.tags),
                   cipher.decrypt_if_present(spell.power_level),
                   cipher.decrypt_if_present(spell.components),
                   cipher.decrypt_if_present(spell.limitations),
                   cipher.decrypt_if_present(spell.notes),
                   std::move(spell.series_spell_id)};
  // A failure in any one field fails the whole detail, so no partly decrypted spell is answered.
  if (auto failed = cipher.failure()) return fail(*failed);
  return props;
}

Result<SpellListResponse> get_spell_list(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                         bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // The tools row may be absent; that only turns the switch off below and does not fail the list.
  auto tools = book::repo::fetch_book_tools(conn, user_id, book_id, is_english);
  if (!tools) return fail(tools.error());
  // This reads the key a second time inside get_spell_tags, and its names arrive already
  // decrypted.
  auto tags = get_spell_tags(conn, user_id, book_id, is_english);
  if (!tags) return fail(tags.error());
  auto rows = repo::fetch_spells(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());

  SpellListResponse response;
  // Enabled only when a tools row exists and its flag is exactly 1. A missing row, or a flag of 0
  // or 2, reads as off.
  response.enabled = tools->has_value() && (*tools)->spells_enabled == 1;
  // Keys are views into the ids inside *tags, so that vector must not be moved or grown while the
  // map is in use. This is why it is moved into the response only after the loop.
  std::unordered_map<std::string_view, const SpellTagProps*> tag_of;
  for (const auto& tag : *tags) tag_of.emplace(tag.id, &tag);

  crypto::FieldCipher cipher(*key);
  response.spells.reserve(rows->size());
  for (auto& row : *rows) {
    // Only a preview of the description is sent in the list, not the full text.
    SpellListItem item{std::move(row.spell_id), cipher.decrypt(row.name),
                       helpers::list_preview(cipher.decrypt(row.description)), {},
                       std::move(row.series_spell_id)};
    // Ids with no tag in this book are skipped. A repeated id is pushed each time: stored ids [a,
    // x, a] with book tag a give tags [a, a].
    for (const auto& id : decrypted_tag_ids(cipher, row.tags)) {
      if (auto found = tag_of.find(id); found != tag_of.end()) item.tags.push_back(*found->second);
    }
    // Checked for each spell, so the first failure stops the loop before more rows are decrypted.
    if (auto failed = cipher.failure()) return fail(*failed);
    response.spells.push_back(std::move(item));
  }
  // Moved last, after every lookup through the map's views is done.
  response.tags = std::move(*tags);
  return response;
}

// The spell's own delete runs in a lambda handed to delete_with_tombstone, together with a
// tombstone naming the spell, its book and the caller's deletion time.
Result<bool> delete_spell(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                          const std::string& spell_id, std::int64_t deleted_at, bool is_english) {
  // Book spells' tombstones carry an id of their own.
  const tombstone::service::Tombstone tombstone{"book_spells", spell_id, book_id, deleted_at,
                                                helpers::create_unique_id()};
  return tombstone::service::delete_with_tombstone(
      conn, user_id, tombstone, is_english, [&] { return repo::delete_spell(conn, user_id, spell_id, is_english); });
}

// Tag names are decrypted; the colour and the ids are passed through as stored.
Result<std::vector<SpellTagProps>> get_spell_tags(db::Connection& conn, const std::string& user_id,
                                                  const std::string& book_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto rows = spell_tag::repo::fetch_spell_tags(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  crypto::FieldCipher cipher(*key);
  std::vector<SpellTagProps> tags;
  tags.reserve(rows->size());
  for (auto& row : *rows) {
    tags.push_back(SpellTagProps{std::move(row.tag_id), cipher.decrypt(row.name), std::move(row.color)});
  }
  // One check after all rows, so a single failed name fails the whole list.
  if (auto failed = cipher.failure()) return fail(*failed);
  return tags;
}

Result<SpellTagProps> add_spell_tag(db::Connection& conn, const std::string& user_id, const CreateSpellTagData& tag,
                                    bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // create_unique_id is given the sent id, which decides the tag's id.
  const std::string tag_id = helpers::create_unique_id(tag.id);
  // A single field, so the Result-returning encryption is used directly instead of a FieldCipher.
  auto name = crypto::encryption::encrypt_data_with_user_key(tag.name, *key);
  if (!name) return fail(name.error());
  auto added = spell_tag::repo::insert_spell_tag(conn, tag_id, tag.bookId, user_id, *name,
                                                 crypto::encryption::hash_element(tag.name), tag.color,
                                                 helpers::timestamp_in_seconds(), is_english);
  if (!added) return fail(added.error());
  // Answered from the sent name and colour, not read back.
  return SpellTagProps{tag_id, tag.name, tag.color};
}

Result<bool> update_spell_tag(db::Connection& conn, const std::string& user_id, const UpdateSpellTagData& tag,
                              bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto name = crypto::encryption::encrypt_data_with_user_key(tag.name, *key);
  if (!name) return fail(name.error());
  // The colour is written as sent. An absent colour clears the stored one, and the hash is
  // recomputed from the new plain name.
  return spell_tag::repo::update_spell_tag(conn, user_id, tag.tagId, *name, crypto::encryption::hash_element(tag.name),
                                           tag.color, helpers::timestamp_in_seconds(), is_english);
}

Result<bool> delete_spell_tag(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                              const std::string& tag_id, std::int64_t deleted_at, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // The spells are read before the transaction starts. Every spell rewritten below shares one
  // rewrite time.
  auto spells = repo::fetch_spells(conn, user_id, book_id, is_english);
  if (!spells) return fail(spells.error());
  const std::int64_t rewritten_at = helpers::timestamp_in_seconds();

  // The tag strips, the tag's delete and its tombstone all run in this one transaction.
  return db::in_transaction(conn, [&]() -> Result<bool> {
    crypto::FieldCipher cipher(*key);
    for (const auto& spell : *spells) {
      // A spell with no stored tags cannot hold the id and is left untouched.
      if (!spell.tags) continue;
      const auto ids = helpers::tag_id_list::read(cipher.decrypt(*spell.tags));
      // Checked before the search, since ids from a failed decrypt cannot be trusted to decide
      // anything.
      if (auto failed = cipher.failure()) return fail(*failed);
      // Spells without the id are not rewritten, so their last update stays as it was.
      if (std::find(ids.begin(), ids.end(), tag_id) == ids.end()) continue;
      // For example, ids [a, b, c] with tag b removed are written back as [a, c] and encrypted
      // again.
      const auto kept = cipher.encrypt(helpers::tag_id_list::write(helpers::tag_id_list::without_tag_id(ids, tag_id)));
      if (auto failed = cipher.failure()) return fail(*failed);
      auto stored = repo::update_spell_tags(conn, user_id, spell.spell_id, kept, rewritten_at, is_english);
      if (!stored) return fail(stored.error());
    }
    // The tombstone is built only after every spell is stripped, and its delete runs last in the
    // transaction.
    const tombstone::service::Tombstone tombstone{"book_spell_tags", tag_id, book_id, deleted_at,
                                                  helpers::create_unique_id()};
    return tombstone::service::delete_with_tombstone(conn, user_id, tombstone, is_english, [&] {
      return spell_tag::repo::delete_spell_tag(conn, user_id, tag_id, is_english);
    });
  });
}

}  // namespace domains::spell::service
