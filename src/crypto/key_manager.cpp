#include "crypto/key_manager.hpp"

#include <openssl/crypto.h>

#include <cstdint>
#include <mutex>

#include "platform/keychain.hpp"

namespace crypto::key_manager {
namespace {

error::AppError keyring_failure(const platform::keychain::Failure& failure) {
  using Stage = platform::keychain::Failure::Stage;
  switch (failure.stage) {
    case Stage::Entry: return error::AppError::keyring("Keyring entry error: " + failure.description);
    case Stage::Read: return error::AppError::keyring("Keyring read error: " + failure.description);
    case Stage::Write: return error::AppError::keyring("Keyring write error: " + failure.description);
    case Stage::Delete: return error::AppError::keyring("Keyring delete error: " + failure.description);
  }
  return error::AppError::keyring(failure.description);
}

constexpr const char* token_account = "token";

// The signed-in user's key, read from the keychain once and then kept: every
// data command needs it, and a keychain read is a round trip to the Secret
// Service. It is trusted only while nothing in this process has written to
// or removed from the keychain since it was read (a key stored or removed,
// the sign-out's removal of the token), and only for the user it was read
// for; forget_session_key drops it.
struct SessionKey {
  std::string user_id;
  std::string key_text;
  std::uint64_t keychain_changes = 0;
};

std::mutex session_key_mutex;
std::optional<SessionKey> session_key;

void wipe(std::string& text) {
  OPENSSL_cleanse(text.data(), text.size());
  text.clear();
}

}  // namespace

void forget_session_key() {
  std::lock_guard lock(session_key_mutex);
  if (session_key) wipe(session_key->key_text);
  session_key.reset();
}

std::string pin_hash_account(const std::string& user_id) { return "pin_hash:" + user_id; }
std::string encryption_key_account(const std::string& user_id) { return "encryption_key:" + user_id; }

Result<std::optional<std::string>> keyring_get(const std::string& account) {
  auto found = platform::keychain::find(keychain_service, account);
  if (!found) return fail(keyring_failure(found.error()));
  return *found;
}

Result<void> keyring_set(const std::string& account, const std::string& value) {
  auto stored = platform::keychain::set(keychain_service, account, value);
  if (!stored) return fail(keyring_failure(stored.error()));
  return {};
}

Result<void> remove_token() {
  // Signing out: nothing of the session's user stays in memory.
  forget_session_key();
  auto removed = platform::keychain::remove(keychain_service, token_account);
  if (!removed) return fail(keyring_failure(removed.error()));
  return {};
}

Result<void> set_pin_hash(const std::string& user_id, const std::string& pin_hash) {
  return keyring_set(pin_hash_account(user_id), pin_hash);
}

Result<std::string> get_user_encryption_key(const std::string& user_id) {
  // Counted before the read: a change made during it leaves the kept key stale.
  const std::uint64_t changes = platform::keychain::changes();
  {
    std::lock_guard lock(session_key_mutex);
    if (session_key && session_key->user_id == user_id && session_key->keychain_changes == changes) {
      return session_key->key_text;
    }
  }
  auto found = keyring_get(encryption_key_account(user_id));
  if (!found) return fail(found.error());
  if (!*found) return fail(error::AppError::keyring("No encryption key for user " + user_id));
  std::lock_guard lock(session_key_mutex);
  if (session_key) wipe(session_key->key_text);
  session_key = SessionKey{user_id, **found, changes};
  return std::move(**found);
}

Result<std::optional<std::string>> find_user_encryption_key(const std::string& user_id) {
  return keyring_get(encryption_key_account(user_id));
}

Result<bool> has_user_encryption_key(const std::string& user_id) {
  auto found = keyring_get(encryption_key_account(user_id));
  if (!found) return fail(found.error());
  return found->has_value();
}

Result<void> set_user_encryption_key(const std::string& user_id, const std::string& key_text) {
  return keyring_set(encryption_key_account(user_id), key_text);
}

}  // namespace crypto::key_manager
