/*
 * Serves a series' worlds and their elements. Each function first fetches the user's encryption
 * key, and a FieldCipher built on that key encrypts or decrypts the text fields; the code checks
 * failure() once after a batch of calls rather than after each call. Each name is also stored as a
 * hash of its plain text, and add_world compares that hash to reject a name the series already
 * uses. Writes go through the series world repo, and element deletion goes through the tombstone
 * service.
 */
#include "domains/series_world/service.hpp"

#include <unordered_map>

#include "crypto/encryption.hpp"
#include "crypto/field_cipher.hpp"
#include "crypto/key_manager.hpp"
#include "domains/series_world/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::series_world::service {
Result<std::vector<SeriesWorldListProps>> get_world_list(db::Connection& conn, const std::string& user_id,
                                                         const std::string& series_id, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // A world can come back on several rows, one per element, so the loop below groups rows by world
  // id.
  auto rows = repo::fetch_worlds(conn, user_id, series_id, is_english);
  if (!rows) return fail(rows.error());

  std::vector<SeriesWorldListProps> worlds;
  std::unordered_map<std::string, std::size_t> position_of;
  crypto::FieldCipher cipher(*key);
  for (auto& row : *rows) {
    // try_emplace records a world's index only on its first row, and later rows get that same
    // index. Example: rows (w1,e1), (w1,e2), (w2, no element) give worlds [w1, w2], with e1 and e2
    // both under w1.
    auto [found, is_new] = position_of.try_emplace(row.world_id, worlds.size());
    // The world's own texts are decrypted only from its first row; later rows add elements only.
    if (is_new) {
      SeriesWorldListProps world;
      world.id = row.world_id;
      world.name = cipher.decrypt(row.world_name);
      world.history = cipher.decrypt(row.history);
      world.politics = cipher.decrypt(row.politics);
      world.economy = cipher.decrypt(row.economy);
      world.religion = cipher.decrypt(row.religion);
      world.languages = cipher.decrypt(row.languages);
      worlds.push_back(std::move(world));
    }
    if (row.element_id) {
      SeriesWorldElementProps element{*row.element_id, cipher.decrypt(row.element_name),
                                      cipher.decrypt(row.element_description)};
      // An element with no type, or with a code that maps to no section, is dropped, but its world
      // stays in the list.
      auto section = row.element_type ? world::section_of_series_code(*row.element_type) : std::nullopt;
      if (section) worlds[found->second].section(*section).push_back(std::move(element));
    }
    // The check runs per row, so one failed decryption returns the error and discards the list
    // built so far.
    if (auto failed = cipher.failure()) return fail(*failed);
  }
  return worlds;
}

Result<std::string> add_world(db::Connection& conn, const std::string& user_id, const std::string& series_id,
                              const std::string& name, bool is_english) {
  // The existence check compares the hash of the plain name, so it runs before the key is fetched
  // or anything is encrypted.
  const std::string hash = crypto::encryption::hash_element(name);
  auto taken = repo::check_world_exist(conn, user_id, series_id, hash, is_english);
  if (!taken) return fail(taken.error());
  // A duplicate is reported as an internal error carrying the localized message.
  if (*taken) {
    return fail(error::AppError::internal(
        error::pick(is_english, "A world with this name already exists.", "Un monde avec ce nom existe déjà.")));
  }
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  const std::string world_id = helpers::create_unique_id();
  auto encrypted = crypto::encryption::encrypt_data_with_user_key(name, *key);
  if (!encrypted) return fail(encrypted.error());
  // The new id, the encrypted name and the hash go to the repo, and its result is returned as is.
  return repo::insert_new_world(conn, world_id, user_id, series_id, *encrypted, hash,
                                helpers::timestamp_in_seconds(), is_english);
}

Result<bool> update_world(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                          const SeriesWorldUpdateProps& world, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  repo::WorldTextColumns texts;
  // The name is always encrypted and rehashed. Each optional text absent from world becomes an
  // absent column.
  texts.name = cipher.encrypt(world.name);
  texts.hashed_name = crypto::encryption::hash_element(world.name);
  texts.history = cipher.encrypt_if_present(world.history);
  texts.politics = cipher.encrypt_if_present(world.politics);
  texts.economy = cipher.encrypt_if_present(world.economy);
  texts.religion = cipher.encrypt_if_present(world.religion);
  texts.languages = cipher.encrypt_if_present(world.languages);
  // This is one check after all six encryptions, so if any of them failed nothing is written.
  if (auto failed = cipher.failure()) return fail(*failed);
  return repo::update_world(conn, user_id, world_id, texts, helpers::timestamp_in_seconds(), is_english);
}

Result<std::string> add_element(db::Connection& conn, const std::string& user_id, const std::string& world_id,
                                std::int64_t element_type, const std::string& name,
                                const std::optional<std::string>& description, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  crypto::FieldCipher cipher(*key);
  repo::WorldElementColumns element;
  element.element_id = helpers::create_unique_id();
  element.world_id = world_id;
  element.user_id = user_id;
  element.element_type = element_type;
  element.name = cipher.encrypt(name);
  // original_name holds the hash of the plain name, not the name itself.
  element.original_name = crypto::encryption::hash_element(name);
  element.description = cipher.encrypt_if_present(description);
  element.last_update = helpers::timestamp_in_seconds();
  if (auto failed = cipher.failure()) return fail(*failed);
  return repo::insert_element(conn, element, is_english);
}

Result<bool> delete_element(db::Connection& conn, const std::string& user_id, const std::string& element_id,
                            std::int64_t deleted_at, bool is_english) {
  // No book id is set: the tombstone names only the table and the element.
  const tombstone::service::Tombstone tombstone{"series_world_elements", element_id, std::nullopt, deleted_at};
  // The repo delete is handed over as a callback, so the tombstone service decides when it runs.
  return tombstone::service::delete_with_tombstone(
      conn, user_id, tombstone, is_english, [&] { return repo::delete_element(conn, user_id, element_id, is_english); });
}

}  // namespace domains::series_world::service
