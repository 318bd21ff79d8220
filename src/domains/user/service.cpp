/*
 * Lies between the account commands and the velk_users repository. Plain texts are encrypted under
 * the user's key for storage and hashed for the origin_ columns. Read-back texts are decrypted
 * under that same key. add_user fetches the key from the key manager by user id, while
 * update_user_infos is handed the key text by its caller.
 */
#include "domains/user/service.hpp"

#include "crypto/encryption.hpp"
#include "crypto/key_manager.hpp"
#include "domains/user/repo.hpp"

namespace domains::user::service {

using crypto::encryption::decrypt_field;
using crypto::encryption::encrypt_data_with_user_key;
using crypto::encryption::hash_element;

// The key is looked up by user id, so it must already be stored, e.g. by init_user or
// db_initialize.
Result<std::string> add_user(db::Connection& connection, const std::string& user_id, const std::string& username,
                             const std::string& email, bool is_english) {
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto encrypted_username = encrypt_data_with_user_key(username, *key);
  if (!encrypted_username) return fail(encrypted_username.error());
  auto encrypted_email = encrypt_data_with_user_key(email, *key);
  if (!encrypted_email) return fail(encrypted_email.error());
  // Hashes are taken of the plain texts, not of the ciphers.
  const std::string email_hash = hash_element(email);
  const std::string username_hash = hash_element(username);
  // The insert-or-update pair runs in one transaction.
  return db::in_transaction(connection, [&] {
    return repo::insert_user(connection, user_id, *encrypted_username, username_hash, *encrypted_email, email_hash,
                             is_english);
  });
}

// The row is read before the key is fetched, so a missing user gives NotFound without touching the
// keychain.
Result<UserInfoResponse> return_user_infos(db::Connection& connection, const std::string& user_id, bool is_english) {
  auto row = repo::fetch_user_infos(connection, user_id, is_english);
  if (!row) return fail(row.error());
  auto key = crypto::key_manager::get_user_encryption_key(user_id);
  if (!key) return fail(key.error());
  auto username = decrypt_field(row->username, *key);
  if (!username) return fail(username.error());
  auto email = decrypt_field(row->email, *key);
  if (!email) return fail(email.error());
  // A NULL author name is handed to decrypt_field as the empty text.
  auto author_name = decrypt_field(row->author_name.value_or(""), *key);
  if (!author_name) return fail(author_name.error());
  return UserInfoResponse{user_id, std::move(*username), std::move(*email), std::move(*author_name), row->user_group};
}

// Encrypts with `key_text` as given, without looking the key up.
Result<bool> update_user_infos(db::Connection& connection, const std::string& key_text, const std::string& user_id,
                               const std::string& username, const std::string& email,
                               const std::optional<std::string>& author_name, bool is_english) {
  auto encrypted_username = encrypt_data_with_user_key(username, key_text);
  if (!encrypted_username) return fail(encrypted_username.error());
  auto encrypted_email = encrypt_data_with_user_key(email, key_text);
  if (!encrypted_email) return fail(encrypted_email.error());
  const std::string email_hash = hash_element(email);
  const std::string username_hash = hash_element(username);
  // These stay empty when no author name is given, and the update writes them as such.
  std::string encrypted_author_name;
  std::string author_name_hash;
  if (author_name) {
    auto encrypted = encrypt_data_with_user_key(*author_name, key_text);
    if (!encrypted) return fail(encrypted.error());
    encrypted_author_name = std::move(*encrypted);
    author_name_hash = hash_element(*author_name);
  }
  // The e-mail hash is also the row's match condition, so a changed e-mail matches no row.
  return repo::update_user_infos(connection, user_id, *encrypted_username, username_hash, *encrypted_email, email_hash,
                                 author_name_hash, encrypted_author_name, is_english);
}

}  // namespace domains::user::service
