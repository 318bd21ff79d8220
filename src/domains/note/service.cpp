/*
 * Encrypts note titles, contents, tag lists and tag names under the user's key from key_manager
 * before they reach the note and note tag stores, and decrypts them on the way back. A FieldCipher
 * keeps its first failure, so the readers decrypt every field and check cipher.failure() once
 * before answering, discarding anything already built. The note list gathers the book's tags and
 * notes, then the series' ones, and resolves each note's tag ids through a map of all gathered
 * tags. Deletions go through the tombstone service, and deleting a tag first strips its id from
 * the owner's notes inside db::in_transaction.
 */
#include "domains/note/service.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include <nlohmann/json.hpp>

#include "crypto/encryption.hpp"
#include "crypto/field_cipher.hpp"
#include "crypto/key_manager.hpp"
#include "domains/book/repo.hpp"
#include "domains/note/repo.hpp"
#include "domains/note_tag/repo.hpp"
#include "domains/tombstone/service.hpp"
#include "error/message_pair.hpp"
#include "helpers/ids.hpp"

namespace domains::note::service {
namespace {

using error::internal_failure;
using error::MessagePair;

// get_note_detail answers this when the user has no note of the asked id, reported as an Internal
// failure like the store's errors.
constexpr MessagePair not_found_pair{"Note not found.", "Note non trouvée."};

// The stored form of a tag list before encryption: compact JSON.
std::string tags_json(const std::vector<std::string>& tags) { return nlohmann::json(tags).dump(); }

// A decrypted tag list: anything but a JSON array of texts is no tags.
std::vector<std::string> read_tag_ids(const std::string& plain) {
  // An empty text answers no tags without a parse.
  if (plain.empty()) return {};
  // With no callback and exceptions off, malformed JSON gives a discarded value instead of
  // throwing, and the array check below turns that into no tags.
  auto parsed = nlohmann::json::parse(plain, nullptr, false);
  if (!parsed.is_array()) return {};
  std::vector<std::string> ids;
  ids.reserve(parsed.size());
  for (const auto& id : parsed) {
    // A single non-text element empties the whole list rather than being skipped: ["a",1] answers
    // {}.
    if (!id.is_string()) return {};
    ids.push_back(id.get<std::string>());
  }
  return ids;
}

// The first `preview_characters` characters (code points) and "...", or the
// whole text when it is not longer.
std::string preview_of(const std::string& content) {
  // Counts code points by skipping UTF-8 continuation bytes. With preview_characters at 150, the
  // lead byte of the 151st character is met at some byte i while characters is 150, so the first i
  // bytes plus "..." are answered. A text of exactly 150 characters runs to its end and is
  // answered whole.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < content.size(); ++i) {
    const auto byte = static_cast<unsigned char>(content[i]);
    // A continuation byte (10xxxxxx) never starts a character, so the cut at i always falls on a
    // lead byte and never splits one: in "é", stored as C3 A9, only C3 is counted.
    if ((byte & 0xC0) == 0x80) continue;
    if (characters == preview_characters) return content.substr(0, i) + "...";
    ++characters;
  }
  return content;
}

// The name and colour of a tag, looked up by tag id when a note's list item resolves its tags.
struct TagLook {
  std::string name;
  std::optional<std::string> color;
};

// The list item of a stored note; the cipher keeps the first failure.
NoteListItem list_item(repo::NoteResult& row, crypto::FieldCipher& cipher,
                       const std::unordered_map<std::string, TagLook>& tag_map) {
  // Moves the id and owner id out of `row`, which leaves it emptied for the caller. Decrypt
  // failures are not checked here; the caller reads cipher.failure() once after all rows.
  NoteListItem item;
  item.id = std::move(row.note_id);
  item.title = cipher.decrypt(row.title);
  item.content = preview_of(cipher.decrypt(row.content));
  // Tag ids keep their stored order, and an id missing from the map (a tag of neither listed
  // owner) is dropped.
  for (auto& id : read_tag_ids(cipher.decrypt(row.tags))) {
    auto found = tag_map.find(id);
    if (found == tag_map.end()) continue;
    item.tags.push_back(NoteTagProps{std::move(id), found->second.name, found->second.color});
  }
  // An owner type other than "book" or "series" leaves both ids unset.
  if (row.owner_type == "book") {
    item.bookId = std::move(row.owner_id);
  } else if (row.owner_type == "series") {
    item.seriesId = std::move(row.owner_id);
  }
  return item;
}

// Title, hash, content and tag list as stored.
struct StoredNote {
  std::string title;
  std::string title_hash;
  std::string content;
  std::string tags;
};

Result<StoredNote> encrypt_note(const std::string& key, const std::string& title, const std::string& content,
                                const std::vector<std::string>& tags) {
  // One cipher serves all three encryptions. The hash is taken of the plain title and is not
  // itself encrypted.
  crypto::FieldCipher cipher(key);
  StoredNote stored{cipher.encrypt(title), crypto::encryption::hash_element(title), cipher.encrypt(content),
                    cipher.encrypt(tags_json(tags))};
  // This is checked after all three fields, so a failure in any one of them discards the whole
  // result.
  if (auto failed = cipher.failure()) return fail(*failed);
  return stored;
}

// Every note of the owner that lists the tag loses it; the others keep
// their time.
Result<bool> strip_tag(db::Connection& conn, const std::string& user_id, const std::string& key,
                       const std::string& owner_type, const std::string& owner_id, const std::string& tag_id,
                       bool is_english) {
  // The owner's notes are read, and only those whose decrypted list holds the tag are rewritten.
  auto notes = repo::fetch_notes(conn, user_id, owner_type, owner_id, is_english);
  if (!notes) return fail(notes.error());
  // One time is taken before the loop and shared by every rewritten note.
  const std::int64_t now = helpers::timestamp_in_seconds();
  crypto::FieldCipher cipher(key);
  for (const auto& note : *notes) {
    // A note with no stored tag list has nothing to strip.
    if (!note.tags) continue;
    auto ids = read_tag_ids(cipher.decrypt(note.tags));
    // Checked per note, unlike the readers, so the first failed decrypt stops the loop before any
    // later write.
    if (auto failed = cipher.failure()) return fail(*failed);
    // Notes without the tag are not written, so their last_update stays as it was.
    if (std::find(ids.begin(), ids.end(), tag_id) == ids.end()) continue;
    auto stored = cipher.encrypt(tags_json(without_tag_id(ids, tag_id)));
    if (auto failed = cipher.failure()) return fail(*failed);
    // Only the tag list and the time change; the title and content stay as stored.
    auto updated = repo::update_note_tags(conn, user_id, note.note_id, stored, now, is_english);
    if (!updated) return fail(updated.error());
  }
  return true;
}

}  // namespace

Result<std::vector<NoteTagProps>> get_owner_tags(db::Connection& conn, const std::string& user_id,
                                                 const std::string& key, const std::string& owner_type,
                                                 const std::string& owner_id, bool is_english) {
  // Tags come back in the store's order, with the name decrypted and the colour plain.
  auto rows = note_tag::repo::fetch_note_tags(conn, user_id, owner_type, owner_id, is_english);
  if (!rows) return fail(rows.error());
  crypto::FieldCipher cipher(key);
  std::vector<NoteTagProps> tags;
  tags.reserve(rows->size());
  for (auto& row : *rows) tags.push_back(NoteTagProps{std::move(row.tag_id), cipher.decrypt(row.name), row.color});
  // Checked once after all rows, so any failed name discards the whole list.
  if (auto failed = cipher.failure()) return fail(*failed);
  return tags;
}

Result<NoteListResponse> get_note_list(db::Connection& conn, const std::string& user_id, const std::string& book_id,
                                       const std::optional<std::string>& series_id, bool is_english) {
  // A key failure answers before the database is touched.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto tools = book::repo::fetch_book_tools(conn, user_id, book_id, is_english);
  if (!tools) return fail(tools.error());

  NoteListResponse response;
  // A book with no tools row answers disabled rather than failing, and only a stored notes_enabled
  // of exactly 1 enables it.
  response.enabled = tools->has_value() && (*tools)->notes_enabled == 1;
  // The book comes first, then the series when given, and this sets the order of both tags and
  // notes in the response.
  std::vector<std::pair<std::string, std::string>> owners{{"book", book_id}};
  if (series_id) owners.emplace_back("series", *series_id);
  for (const auto& [type, id] : owners) {
    auto tags = get_owner_tags(conn, user_id, *key, type, id, is_english);
    if (!tags) return fail(tags.error());
    std::move(tags->begin(), tags->end(), std::back_inserter(response.tags));
  }
  std::unordered_map<std::string, TagLook> tag_map;
  // Built from both owners' tags; a later entry with the same id replaces the earlier one's look.
  for (const auto& tag : response.tags) tag_map.insert_or_assign(tag.id, TagLook{tag.name, tag.color});

  // One cipher serves all notes of both owners. Its failure is read once at the end, so a single
  // failed decrypt discards the whole response.
  crypto::FieldCipher cipher(*key);
  for (const auto& [type, id] : owners) {
    auto rows = repo::fetch_notes(conn, user_id, type, id, is_english);
    if (!rows) return fail(rows.error());
    for (auto& row : *rows) response.notes.push_back(list_item(row, cipher, tag_map));
  }
  if (auto failed = cipher.failure()) return fail(*failed);
  return response;
}

Result<NoteProps> get_note_detail(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                                  bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto row = repo::fetch_note_by_id(conn, user_id, note_id, is_english);
  if (!row) return fail(row.error());
  // A read that succeeds but finds no row becomes the not-found failure.
  if (!*row) return internal_failure(not_found_pair, is_english);
  crypto::FieldCipher cipher(*key);
  // Tag ids are answered as stored, not resolved to names as they are in the list.
  NoteProps props{std::move((*row)->note_id), cipher.decrypt((*row)->title), cipher.decrypt((*row)->content),
                  read_tag_ids(cipher.decrypt((*row)->tags))};
  if (auto failed = cipher.failure()) return fail(*failed);
  return props;
}

Result<std::string> add_note(db::Connection& conn, const std::string& user_id, const std::string& owner_type,
                             const std::string& owner_id, const std::string& title, const std::string& content,
                             const std::vector<std::string>& tags, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto stored = encrypt_note(*key, title, content, tags);
  if (!stored) return fail(stored.error());
  // The row gets a fresh id and the current time; the owner is written as given, unchecked.
  const repo::NoteTable row{helpers::create_unique_id(), owner_type,      owner_id,
                            user_id,                     stored->title,   stored->title_hash,
                            stored->content,             stored->tags,    helpers::timestamp_in_seconds()};
  return repo::insert_note(conn, row, is_english);
}

Result<bool> update_note(db::Connection& conn, const std::string& user_id, const std::string& note_id,
                         const std::string& title, const std::string& content, const std::vector<std::string>& tags,
                         bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto stored = encrypt_note(*key, title, content, tags);
  if (!stored) return fail(stored.error());
  // NoteUpdate holds no owner, so the note stays with its owner; last_update becomes now.
  const repo::NoteUpdate values{stored->title, stored->title_hash, stored->content, stored->tags,
                                helpers::timestamp_in_seconds()};
  return repo::update_note(conn, user_id, note_id, values, is_english);
}

Result<bool> delete_note(db::Connection& conn, const std::string& user_id, const std::optional<std::string>& book_id,
                         const std::string& note_id, std::int64_t deleted_at, bool is_english) {
  // The tombstone records the table, the note id, the book it was deleted from (possibly absent),
  // the caller's deletion time and a new tombstone id.
  const tombstone::service::Tombstone tombstone{"notes", note_id, book_id, deleted_at, helpers::create_unique_id()};
  // The lambda captures by reference and does the row deletion inside delete_with_tombstone; it
  // answers whether a row of the user went.
  return tombstone::service::delete_with_tombstone(
      conn, user_id, tombstone, is_english, [&] { return repo::delete_note(conn, user_id, note_id, is_english); });
}

Result<NoteTagProps> add_note_tag(db::Connection& conn, const std::string& user_id, const std::string& owner_type,
                                  const std::string& owner_id, const std::string& name,
                                  const std::optional<std::string>& color, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // The name is encrypted alone with encrypt_data_with_user_key, and its hash is taken of the
  // plain name.
  auto cipher_name = crypto::encryption::encrypt_data_with_user_key(name, *key);
  if (!cipher_name) return fail(cipher_name.error());
  const note_tag::repo::NoteTagTable row{helpers::create_unique_id(),
                                         owner_type,
                                         owner_id,
                                         user_id,
                                         *cipher_name,
                                         crypto::encryption::hash_element(name),
                                         color,
                                         helpers::timestamp_in_seconds()};
  auto id = note_tag::repo::insert_note_tag(conn, row, is_english);
  if (!id) return fail(id.error());
  // Answers the plain name and colour as given, with the id that insert_note_tag returned.
  return NoteTagProps{*id, name, color};
}

Result<bool> update_note_tag(db::Connection& conn, const std::string& user_id, const std::string& tag_id,
                             const std::string& name, const std::optional<std::string>& color, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto cipher_name = crypto::encryption::encrypt_data_with_user_key(name, *key);
  if (!cipher_name) return fail(cipher_name.error());
  // NoteTagUpdate has no owner, so the tag keeps its owner.
  const note_tag::repo::NoteTagUpdate values{*cipher_name, crypto::encryption::hash_element(name), color,
                                             helpers::timestamp_in_seconds()};
  return note_tag::repo::update_note_tag(conn, user_id, tag_id, values, is_english);
}

Result<bool> delete_note_tag(db::Connection& conn, const std::string& user_id, const std::string& owner_type,
                             const std::string& owner_id, const std::string& tag_id, std::int64_t deleted_at,
                             bool is_english) {
  // The key is fetched first because stripping must decrypt and re-encrypt the notes' tag lists.
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  // The tag's own owner decides whose notes carry it: the owner the screen
  // names is the one chosen for new notes, which need not be the tag's.
  auto stored = note_tag::repo::fetch_note_tag_table_by_id(conn, user_id, tag_id, is_english);
  if (!stored) return fail(stored.error());
  // When the tag is not stored, the caller's owner stands in. The references point into `stored`,
  // which lives until the call ends.
  const std::string& tag_owner_type = *stored ? (*stored)->owner_type : owner_type;
  const std::string& tag_owner_id = *stored ? (*stored)->owner_id : owner_id;

  // The tombstone carries only the owner's id, not its type.
  const tombstone::service::Tombstone tombstone{"note_tags", tag_id, tag_owner_id, deleted_at,
                                                helpers::create_unique_id()};
  // The strip runs before the delete inside one transaction, so a failed delete or tombstone also
  // rolls back the stripped lists.
  return db::in_transaction(conn, [&]() -> Result<bool> {
    auto stripped = strip_tag(conn, user_id, *key, tag_owner_type, tag_owner_id, tag_id, is_english);
    if (!stripped) return fail(stripped.error());
    return tombstone::service::delete_with_tombstone(conn, user_id, tombstone, is_english, [&] {
      return note_tag::repo::delete_note_tag(conn, user_id, tag_id, is_english);
    });
  });
}

// Removes every occurrence and keeps the order: {"a","b","a"} without "a" gives {"b"}, and a list
// without the tag comes back equal.
std::vector<std::string> without_tag_id(const std::vector<std::string>& tags, const std::string& tag_id) {
  std::vector<std::string> kept;
  kept.reserve(tags.size());
  std::copy_if(tags.begin(), tags.end(), std::back_inserter(kept), [&](const auto& id) { return id != tag_id; });
  return kept;
}

}  // namespace domains::note::service
