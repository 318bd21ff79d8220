/*
 * Turns series location requests into repo calls, encrypting what is written and decrypting what
 * is read with the user's key. The listing fetches the sections, then each section's elements,
 * then each element's sub-elements, and builds the tree bottom-up so each element holds its
 * finished sub list. The three adds share add_named, which gets the key, makes the id, encrypts
 * and hashes the name, encrypts any description and passes everything to a repo insert. The three
 * deletes share delete_recorded, which pairs the repo delete with a tombstone through the
 * tombstone service. A failing step returns its error at once.
 */
#include "domains/series_location/service.hpp"

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "crypto/stored_text.hpp"
#include "domains/series_location/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "helpers/ids.hpp"

namespace domains::series_location::service {
namespace {

using crypto::stored_text::decrypt_unless_empty;

// The stored form of an add: the name's cipher and hash, the description's
// cipher when one is given.
struct StoredValues {
  // Holds the cipher of the name, never the plain text, while hash is computed from the plain
  // name.
  std::string name;
  std::string hash;
  std::optional<std::string> description;
};

// The key is fetched first, so a user without a key fails before an id is made or anything
// encrypted. Insert gets the new id, the stored values and the time in seconds, and its result is
// returned unchanged.
template <typename Insert>
Result<std::string> add_named(Text user_id, Text name, OptionalText description, Insert&& insert) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  const std::string id = helpers::create_unique_id();
  auto cipher = crypto::encryption::encrypt_data_with_user_key(name, *key);
  if (!cipher) return fail(cipher.error());
  StoredValues values{std::move(*cipher), crypto::encryption::hash_element(name), std::nullopt};
  // Only nullopt stays absent; a present but empty description is still encrypted and stored.
  if (description) {
    auto text = crypto::encryption::encrypt_data_with_user_key(*description, *key);
    if (!text) return fail(text.error());
    values.description = std::move(*text);
  }
  return insert(id, values, helpers::timestamp_in_seconds());
}

// The tombstone carries the given table name, the row id and the caller's deleted_at, with its
// third field left empty; delete_row is handed to the tombstone service, which runs it.
template <typename DeleteRow>
Result<bool> delete_recorded(db::Connection& conn, Text user_id, std::string_view table, Text id,
                             std::int64_t deleted_at, bool is_english, DeleteRow&& delete_row) {
  const tombstone::service::Tombstone tombstone{table, id, std::nullopt, deleted_at};
  return tombstone::service::delete_with_tombstone(conn, user_id, tombstone, is_english, delete_row);
}

}  // namespace

// One fetch for the sections, one per section and one per element: 2 sections with 3 elements each
// cost 1 + 2 + 6 = 9 queries. A decrypt failure on any row aborts the whole listing.
Result<std::vector<SeriesLocationListProps>> get_location_list(db::Connection& conn, Text user_id, Text series_id,
                                                               bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto sections = repo::fetch_locations(conn, user_id, series_id, is_english);
  if (!sections) return fail(sections.error());

  std::vector<SeriesLocationListProps> list;
  list.reserve(sections->size());
  for (const auto& section : *sections) {
    auto elements = repo::fetch_elements(conn, user_id, section.loc_id, is_english);
    if (!elements) return fail(elements.error());
    // Declared inside the section loop so each section starts with an empty element list;
    // sub_props below works the same way per element.
    std::vector<SeriesLocationElementProps> element_props;
    for (const auto& element : *elements) {
      auto subs = repo::fetch_sub_elements(conn, user_id, element.element_id, is_english);
      if (!subs) return fail(subs.error());
      std::vector<SeriesLocationSubElementProps> sub_props;
      for (const auto& sub : *subs) {
        auto name = decrypt_unless_empty(sub.sub_elem_name, *key);
        if (!name) return fail(name.error());
        auto description = decrypt_unless_empty(sub.sub_elem_description, *key);
        if (!description) return fail(description.error());
        sub_props.push_back({sub.sub_element_id, std::move(*name), std::move(*description)});
      }
      auto name = decrypt_unless_empty(element.element_name, *key);
      if (!name) return fail(name.error());
      auto description = decrypt_unless_empty(element.element_description, *key);
      if (!description) return fail(description.error());
      // sub_props is moved in only after its loop has finished.
      element_props.push_back({element.element_id, std::move(*name), std::move(*description), std::move(sub_props)});
    }
    // Sections have only a name to decrypt; no description is read for them.
    auto name = decrypt_unless_empty(section.loc_name, *key);
    if (!name) return fail(name.error());
    list.push_back({section.loc_id, std::move(*name), std::move(element_props)});
  }
  return list;
}

Result<std::string> add_location_section(db::Connection& conn, Text user_id, Text series_id, Text name,
                                         bool is_english) {
  // Sections never take a description, so values.description is always empty here and
  // insert_location does not receive it.
  return add_named(user_id, name, std::nullopt, [&](Text id, const StoredValues& values, std::int64_t now) {
    return repo::insert_location(conn, id, series_id, user_id, values.name, values.hash, now, is_english);
  });
}

Result<std::string> add_element(db::Connection& conn, Text user_id, Text section_id, Text name, bool is_english,
                                OptionalText description) {
  return add_named(user_id, name, description, [&](Text id, const StoredValues& values, std::int64_t now) {
    return repo::insert_element(conn, id, section_id, user_id, values.name, values.hash, values.description, now,
                                is_english);
  });
}

Result<std::string> add_sub_element(db::Connection& conn, Text user_id, Text element_id, Text name, bool is_english,
                                    OptionalText description) {
  return add_named(user_id, name, description, [&](Text id, const StoredValues& values, std::int64_t now) {
    return repo::insert_sub_element(conn, id, element_id, user_id, values.name, values.hash, values.description, now,
                                    is_english);
  });
}

// Unlike the adds, the time recorded is the caller's deleted_at, not the current time.
Result<bool> delete_location(db::Connection& conn, Text user_id, Text section_id, std::int64_t deleted_at,
                             bool is_english) {
  // The table name goes into the tombstone, so it must name the table repo::delete_location
  // deletes from.
  return delete_recorded(conn, user_id, "series_locations", section_id, deleted_at, is_english,
                         [&] { return repo::delete_location(conn, user_id, section_id, is_english); });
}

Result<bool> delete_element(db::Connection& conn, Text user_id, Text element_id, std::int64_t deleted_at,
                            bool is_english) {
  return delete_recorded(conn, user_id, "series_location_elements", element_id, deleted_at, is_english,
                         [&] { return repo::delete_element(conn, user_id, element_id, is_english); });
}

Result<bool> delete_sub_element(db::Connection& conn, Text user_id, Text sub_element_id, std::int64_t deleted_at,
                                bool is_english) {
  return delete_recorded(conn, user_id, "series_location_sub_elements", sub_element_id, deleted_at, is_english,
                         [&] { return repo::delete_sub_element(conn, user_id, sub_element_id, is_english); });
}

}  // namespace domains::series_location::service
