/*
 * Serves a book's location tree of sections, elements and sub-elements, whose names and
 * descriptions are kept encrypted under the user's key, with a hash of each name stored beside its
 * cipher. Reads take flat joined rows from the repo, decrypt them and fold them back into the tree
 * through per-parent Ordered indexes. Adds share add_named, which gets the key, builds the stored
 * name, picks the id and time, and then runs the level's insert. Updates re-encrypt every listed
 * row inside one database transaction, and deletes hand the repo delete to the tombstone service
 * as a callback.
 */
#include "domains/location/service.hpp"

#include <unordered_map>
#include <unordered_set>

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/stored_text.hpp"
#include "domains/book/repo.hpp"
#include "domains/location/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::location::service {
namespace {

using crypto::stored_text::decrypt_unless_empty;

// A name in stored form: its cipher and its hash.
struct StoredName {
  // Output of encrypt_data_with_user_key for the plain name under the user's key.
  std::string cipher;
  // Output of hash_element for the plain name; it does not use the key.
  std::string hash;
};

// The name is hashed only after encryption succeeds, so a failed encryption returns its error with
// no hash computed.
Result<StoredName> stored_name(Text name, Text key) {
  auto cipher = crypto::encryption::encrypt_data_with_user_key(name, key);
  if (!cipher) return fail(cipher.error());
  return StoredName{std::move(*cipher), crypto::encryption::hash_element(name)};
}

// The steps every add shares: the key, the name's stored form, the id; then
// the insert of that level.
template <typename Insert>
Result<std::string> add_named(Text user_id, Text name, OptionalText given_id, Insert&& insert) {
  // A missing key stops the add before any encryption, id creation or insert.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto stored = stored_name(name, *key);
  if (!stored) return fail(stored.error());
  // The id is made only after the key and the stored name exist, so a failure above creates no id.
  const std::string id = helpers::create_unique_id(given_id);
  // The seconds timestamp is read once here and passed to the insert, whose result is returned
  // unchanged.
  return insert(id, *stored, helpers::timestamp_in_seconds());
}

// The children of one parent in order of first appearance, found by id.
template <typename Child>
class Ordered {
 public:
  // The child of `id`, made by `make()` the first time it is named.
  template <typename Make>
  Result<Child*> find_or_add(std::vector<Child>& list, const std::string& id, Make&& make) {
    // The slot is reserved at list.size(), the index the child will have once pushed. Example:
    // with two children already listed, a new id "x" maps to 2 and push_back then fills list[2].
    // For an id already seen, added is false and found holds its existing position.
    auto [found, added] = index_.try_emplace(id, list.size());
    if (added) {
      auto child = make();
      if (!child) {
        // The reserved entry is removed so the index never points past the end of the list when
        // make() fails.
        index_.erase(found);
        return fail(child.error());
      }
      list.push_back(std::move(*child));
    }
    // The pointer aims into the vector, so later push_backs on the same list can invalidate it;
    // callers use it before the next add to that list.
    return &list[found->second];
  }

 private:
  // Maps child id to its position in the one list this instance is always called with; mixing
  // lists would break the positions.
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace

Result<LocationListResponse> get_all_locations(db::Connection& conn, Text user_id, Text book_id, bool is_english) {
  auto tools = book::repo::fetch_book_tools(conn, user_id, book_id, is_english);
  if (!tools) return fail(tools.error());
  LocationListResponse response;
  // Enabled only when a tools row exists and its flag is exactly 1; any other value gives false.
  response.enabled = tools->has_value() && (*tools)->locations_enabled == 1;

  auto rows = repo::get_location(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  // With no rows the answer keeps its enabled flag and an empty list, and no key is fetched.
  if (rows->empty()) return response;
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  Ordered<LocationProps> sections;
  // Keyed by parent id, so each section and each element keeps its own Ordered index; operator[]
  // creates an empty one on first use.
  std::unordered_map<std::string, Ordered<Element>> elements_of;     // by section id
  std::unordered_map<std::string, Ordered<SubElement>> subs_of;      // by element id
  // Each row is one join result: a section, optionally an element, optionally a sub-element.
  // Example: rows (S1,E1,A), (S1,E1,B), (S1,E2,none) build S1 once, with E1 holding A and B and E2
  // holding nothing.
  for (auto& row : *rows) {
    auto section = sections.find_or_add(response.locations, row.loc_id, [&]() -> Result<LocationProps> {
      auto name = decrypt_unless_empty(row.loc_name, *key);
      if (!name) return fail(name.error());
      return LocationProps{row.loc_id, std::move(*name), {}, row.series_location_id};
    });
    if (!section) return fail(section.error());
    // A row without an element only ensures its section exists.
    if (!row.element_id) continue;
    auto element = elements_of[row.loc_id].find_or_add((*section)->elements, *row.element_id, [&]() -> Result<Element> {
      auto name = decrypt_unless_empty(row.element_name, *key);
      if (!name) return fail(name.error());
      auto description = decrypt_unless_empty(row.element_description, *key);
      if (!description) return fail(description.error());
      return Element{*row.element_id, std::move(*name), std::move(*description), {}};
    });
    if (!element) return fail(element.error());
    // A row without a sub-element only ensures its element exists.
    if (!row.sub_element_id) continue;
    auto sub = subs_of[*row.element_id].find_or_add((*element)->subElements, *row.sub_element_id,
                                                    [&]() -> Result<SubElement> {
      auto name = decrypt_unless_empty(row.sub_elem_name, *key);
      if (!name) return fail(name.error());
      auto description = decrypt_unless_empty(row.sub_elem_description, *key);
      if (!description) return fail(description.error());
      return SubElement{*row.sub_element_id, std::move(*name), std::move(*description)};
    });
    if (!sub) return fail(sub.error());
  }
  return response;
}

Result<std::vector<SubElement>> get_location_tags(db::Connection& conn, Text user_id, Text book_id, bool is_english) {
  auto rows = repo::fetch_location_tags(conn, user_id, book_id, is_english);
  if (!rows) return fail(rows.error());
  std::vector<SubElement> entries;
  if (rows->empty()) return entries;
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  // A row with a sub-element stands for that sub-element (also the only
  // one of its element); a row without stands for its element.
  std::unordered_set<std::string> answered;
  // Rows repeating an id already answered are skipped, so the first row seen for an id decides its
  // name and description.
  for (const auto& row : *rows) {
    const bool of_sub = row.sub_element_id.has_value();
    // The id, name and description come from the same level: the sub-element's fields when
    // present, otherwise the element's.
    const std::string& id = of_sub ? *row.sub_element_id : row.element_id;
    if (!answered.insert(id).second) continue;
    auto name = of_sub ? decrypt_unless_empty(row.sub_elem_name, *key) : decrypt_unless_empty(row.element_name, *key);
    if (!name) return fail(name.error());
    auto description = decrypt_unless_empty(of_sub ? row.sub_elem_description : row.element_description, *key);
    if (!description) return fail(description.error());
    entries.push_back(SubElement{id, std::move(*name), std::move(*description)});
  }
  return entries;
}

Result<std::string> add_location_section(db::Connection& conn, Text user_id, Text name, Text book_id, bool is_english,
                                         OptionalText id, OptionalText series_location_id) {
  return add_named(user_id, name, id, [&](Text new_id, const StoredName& stored, std::int64_t now) {
    return repo::insert_location(conn, user_id, new_id, book_id, stored.cipher, stored.hash, now, series_location_id,
                                 is_english);
  });
}

Result<std::string> add_location_element(db::Connection& conn, Text user_id, Text section_id, Text name,
                                         bool is_english, OptionalText id) {
  return add_named(user_id, name, id, [&](Text new_id, const StoredName& stored, std::int64_t now) {
    return repo::insert_location_element(conn, user_id, new_id, section_id, stored.cipher, stored.hash, now,
                                         is_english);
  });
}

Result<std::string> add_location_sub_element(db::Connection& conn, Text user_id, Text element_id, Text name,
                                             bool is_english, OptionalText id) {
  return add_named(user_id, name, id, [&](Text new_id, const StoredName& stored, std::int64_t now) {
    return repo::insert_location_sub_element(conn, user_id, new_id, element_id, stored.cipher, stored.hash, now,
                                             is_english);
  });
}

Result<UpdateLocationsResult> update_location_section(db::Connection& conn, Text user_id,
                                                      const std::vector<LocationProps>& locations, bool is_english) {
  // The key is fetched once before the transaction; if it is missing, nothing is written.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());

  // A named row with its description in stored form ("" stays "").
  auto stored_pair = [&](Text name, Text description) -> Result<std::pair<StoredName, std::string>> {
    auto stored = stored_name(name, *key);
    if (!stored) return fail(stored.error());
    auto text = crypto::stored_text::encrypt_unless_empty(description, *key);
    if (!text) return fail(text.error());
    return std::pair{std::move(*stored), std::move(*text)};
  };

  // Returning a failure from this lambda is how one failing row aborts the whole batch.
  auto saved = db::in_transaction(conn, [&]() -> Result<bool> {
    for (const auto& section : locations) {
      auto name = stored_name(section.name, *key);
      if (!name) return fail(name.error());
      auto updated = repo::update_location_section(conn, user_id, section.id, name->cipher, name->hash,
                                                   helpers::timestamp_in_seconds(), is_english);
      if (!updated) return fail(updated.error());
      for (const auto& element : section.elements) {
        auto values = stored_pair(element.name, element.description);
        if (!values) return fail(values.error());
        auto element_saved =
            repo::update_location_element(conn, user_id, element.id, values->first.cipher, values->first.hash,
                                          values->second, helpers::timestamp_in_seconds(), is_english);
        if (!element_saved) return fail(element_saved.error());
        for (const auto& sub : element.subElements) {
          auto sub_values = stored_pair(sub.name, sub.description);
          if (!sub_values) return fail(sub_values.error());
          auto sub_saved = repo::update_location_sub_element(conn, user_id, sub.id, sub_values->first.cipher,
                                                             sub_values->first.hash, sub_values->second,
                                                             helpers::timestamp_in_seconds(), is_english);
          if (!sub_saved) return fail(sub_saved.error());
        }
      }
    }
    // The bool only marks success; callers read the fixed message below.
    return true;
  });
  if (!saved) return fail(saved.error());
  // The message language follows is_english; the second field is always true on this path.
  return UpdateLocationsResult{is_english ? "Sections have been updated." : "Les sections ont été mis à jour.", true};
}

Result<bool> update_section_with_series_link(db::Connection& conn, Text user_id, Text section_id, OptionalText name,
                                             OptionalText series_location_id, bool is_english) {
  std::optional<StoredName> stored;
  // The key is fetched only when a name is given, so a link-only change needs no key.
  if (name) {
    auto key = crypto::key_manager::get_user_encryption_key(user_id);
    if (!key) return fail(key.error());
    auto made = stored_name(*name, *key);
    if (!made) return fail(made.error());
    stored = std::move(*made);
  }
  // Without a name, the cipher and the hash are both passed as nullopt.
  const std::optional<std::string> cipher = stored ? std::optional(stored->cipher) : std::nullopt;
  const std::optional<std::string> hash = stored ? std::optional(stored->hash) : std::nullopt;
  return repo::update_section_with_series_link(conn, user_id, section_id, cipher, hash, series_location_id,
                                               helpers::timestamp_in_seconds(), is_english);
}

Result<bool> delete_location_section(db::Connection& conn, Text user_id, Text section_id, Text book_id,
                                     std::int64_t deleted_at, bool is_english) {
  // The first field is the kind string of this level; each delete below uses a different one.
  const tombstone::service::Tombstone tombstone{"book_location", section_id, book_id, deleted_at};
  // The repo delete runs as the callback of delete_with_tombstone, not directly here.
  return tombstone::service::delete_with_tombstone(conn, user_id, tombstone, is_english, [&] {
    return repo::delete_location_section(conn, user_id, section_id, is_english);
  });
}

Result<bool> delete_location_element(db::Connection& conn, Text user_id, Text element_id, Text book_id,
                                     std::int64_t deleted_at, bool is_english) {
  const tombstone::service::Tombstone tombstone{"location_element", element_id, book_id, deleted_at};
  // Same flow as the section delete, with the element kind and id.
  return tombstone::service::delete_with_tombstone(conn, user_id, tombstone, is_english, [&] {
    return repo::delete_location_element(conn, user_id, element_id, is_english);
  });
}

Result<bool> delete_location_sub_element(db::Connection& conn, Text user_id, Text sub_element_id, Text book_id,
                                         std::int64_t deleted_at, bool is_english) {
  const tombstone::service::Tombstone tombstone{"location_sub_element", sub_element_id, book_id, deleted_at};
  // Same flow again, with the sub-element kind and id.
  return tombstone::service::delete_with_tombstone(conn, user_id, tombstone, is_english, [&] {
    return repo::delete_location_sub_element(conn, user_id, sub_element_id, is_english);
  });
}

}  // namespace domains::location::service
