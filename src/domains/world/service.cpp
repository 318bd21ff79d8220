/*
 * Sits between the world commands and the store. It fetches the user's key, encrypts names and
 * texts before writing, decrypts them after reading, and compares plaintext-name hashes to catch
 * duplicate names. get_worlds folds the flat join rows into one WorldProps per world, with
 * elements placed into sections by type code. add_world and add_world_element check for a name
 * clash only when no id is supplied, then insert. update_world encrypts everything first, then
 * writes the world and its elements inside one db::in_transaction call.
 */
#include "domains/world/service.hpp"

#include <unordered_map>

#include "crypto/encryption.hpp"
#include "crypto/field_cipher.hpp"
#include "crypto/key_manager.hpp"
#include "domains/book/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "domains/world/repo.hpp"
#include "helpers/ids.hpp"

namespace domains::world::service {
namespace {

using error::AppError;

// Joins the language's prefix, the plain name and a period. For example, "You already have a world
// named" with "Eldor" gives "You already have a world named Eldor.".
std::string with_name(bool is_english, const char* english, const char* french, const std::string& name) {
  return std::string(error::pick(is_english, english, french)) + " " + name + ".";
}

}  // namespace

// Gives the numeric code stored in element_type for a section key. It is the same code
// push_element_to_world maps back to a section.
std::int64_t get_element_types(std::string_view section_key) { return book_section_code(section_key); }

void push_element_to_world(WorldProps& world, std::int64_t code, WorldElement element) {
  // A code that maps to no section drops the element silently, so the listing does not fail.
  if (auto section = section_of_book_code(code)) world.section(*section).push_back(std::move(element));
}

Result<WorldListResponse> get_worlds(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                     bool is_english) {
  // Tools are read before the worlds, so a failure there ends the call before any world query
  // runs.
  auto tools = book::repo::fetch_book_tools(conn, user_id, book_id, is_english);
  if (!tools) return fail(tools.error());
  auto rows = repo::fetch_worlds(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  WorldListResponse response;
  // This is true only when a tools row exists and its flag is exactly 1. No row, or any other
  // value, gives false.
  response.enabled = tools->has_value() && (*tools)->worlds_enabled == 1;
  // Maps each world id to its index in response.worlds. Example: rows (W1,E1), (W2,none), (W1,E2)
  // give W1→0 and W2→1, and E2 still joins worlds[0].
  std::unordered_map<std::string, std::size_t> position_of;
  crypto::FieldCipher cipher(*key);
  for (auto& row : *rows) {
    // try_emplace stores only on the first sight of an id, and stores the index the new world is
    // about to take.
    auto [found, is_new] = position_of.try_emplace(row.world_id, response.worlds.size());
    if (is_new) {
      WorldProps world;
      world.id = row.world_id;
      world.name = cipher.decrypt(row.world_name);
      world.history = cipher.decrypt(row.history);
      world.politics = cipher.decrypt(row.politics);
      world.economy = cipher.decrypt(row.economy);
      world.religion = cipher.decrypt(row.religion);
      world.languages = cipher.decrypt(row.languages);
      world.seriesWorldId = std::move(row.series_world_id);
      response.worlds.push_back(std::move(world));
    }
    // A world with no elements comes back with element_type absent, so that row makes a world but
    // adds no element.
    if (row.element_type) {
      WorldElement element{row.element_id.value_or(""), cipher.decrypt(row.element_name),
                           cipher.decrypt(row.element_description), std::nullopt};
      push_element_to_world(response.worlds[found->second], *row.element_type, std::move(element));
    }
    // The cipher collects decryption failures instead of returning one per field. Checking after
    // each row stops at the first row that failed.
    if (auto failed = cipher.failure()) return fail(*failed);
  }
  return response;
}

Result<std::string> add_world(db::Connection& conn, const std::string& user_id, const AddWorldData& data,
                              bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // The hash is taken from the plaintext name, which is the form check_world_exist compares.
  const std::string hash = crypto::encryption::hash_element(data.worldName);
  // When an id is supplied, the name check is skipped and the insert goes ahead even if the name
  // is taken.
  if (!data.id) {
    auto taken = repo::check_world_exist(conn, user_id, data.bookId, hash, is_english);
    if (!taken) return fail(taken.error());
    if (*taken) {
      return fail(AppError::internal(with_name(is_english, "You already have a world named", "Tu as déjà un monde",
                                               data.worldName)));
    }
  }
  auto name = crypto::encryption::encrypt_data_with_user_key(data.worldName, *key);
  if (!name) return fail(name.error());
  return repo::insert_new_world(conn, helpers::create_unique_id(data.id), user_id, data.bookId, *name, hash,
                                helpers::timestamp_in_seconds(), data.seriesWorldId, is_english);
}

Result<std::string> add_world_element(db::Connection& conn, const std::string& user_id,
                                      const AddWorldElementData& data, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  const std::string hash = crypto::encryption::hash_element(data.elementName);
  if (!data.id) {
    // The clash check is scoped by world only, not by user.
    auto taken = repo::check_element_exist(conn, data.worldId, hash, is_english);
    if (!taken) return fail(taken.error());
    if (*taken) {
      return fail(AppError::internal(with_name(is_english, "You already have an element named",
                                               "Vous avez déjà un élément avec ce nom", data.elementName)));
    }
  }
  auto name = crypto::encryption::encrypt_data_with_user_key(data.elementName, *key);
  if (!name) return fail(name.error());
  return repo::insert_new_element(conn, helpers::create_unique_id(data.id), data.worldId, user_id, *name, hash,
                                  get_element_types(data.elementType), helpers::timestamp_in_seconds(), is_english);
}

Result<bool> update_world(db::Connection& conn, const std::string& user_id, const WorldProps& world,
                          bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  // Everything is encrypted before the first write.
  crypto::FieldCipher cipher(*key);
  repo::WorldTextColumns texts;
  texts.name = cipher.encrypt_unless_empty(world.name);
  texts.history = cipher.encrypt_unless_empty(world.history);
  texts.politics = cipher.encrypt_unless_empty(world.politics);
  texts.economy = cipher.encrypt_unless_empty(world.economy);
  texts.religion = cipher.encrypt_unless_empty(world.religion);
  texts.languages = cipher.encrypt_unless_empty(world.languages);
  std::vector<repo::WorldElementValue> elements;
  // Section index i pairs with section_keys[i], so an element's type code comes from the section
  // it sits in.
  for (std::size_t section = 0; section < section_keys.size(); ++section) {
    for (const auto& element : world.section(section)) {
      elements.push_back({element.id, cipher.encrypt(element.name), cipher.encrypt_unless_empty(element.description),
                          get_element_types(section_keys[section])});
    }
  }
  // The failure check comes after every field is encrypted and before any write, so a failed
  // encryption leaves the database untouched.
  if (auto failed = cipher.failure()) return fail(*failed);
  // The hash comes from the plaintext name and is rewritten together with the encrypted name.
  texts.hashed_name = crypto::encryption::hash_element(world.name);
  // One timestamp is shared by the world row and all its elements.
  const std::int64_t now = helpers::timestamp_in_seconds();

  return db::in_transaction(conn, [&]() -> Result<bool> {
    // A world id that matches no row does not stop the save of its elements.
    auto saved = repo::update_world(conn, user_id, world.id, texts, now, world.seriesWorldId, is_english);
    if (!saved) return fail(saved.error());
    // The answer is the elements' result alone; the world update's bool is not used.
    return repo::update_world_elements(conn, user_id, elements, now, is_english);
  });
}

Result<bool> remove_world_element(db::Connection& conn, const std::string& user_id,
                                  const RemoveWorldElementData& data, bool is_english) {
  // The tombstone records the table, the element id, the book id and the request's deletion time
  // in seconds.
  const tombstone::service::Tombstone tombstone{"book_world_elements", data.elementId, data.bookId,
                                                data.deletedAt.seconds};
  // The delete runs as a callback inside delete_with_tombstone, and its result becomes this call's
  // answer.
  return tombstone::service::delete_with_tombstone(conn, user_id, tombstone, is_english, [&] {
    return repo::delete_element(conn, user_id, data.elementId, is_english);
  });
}

}  // namespace domains::world::service
