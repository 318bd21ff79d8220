#include "crypto/key_manager.hpp"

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

}  // namespace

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
  auto removed = platform::keychain::remove(keychain_service, token_account);
  if (!removed) return fail(keyring_failure(removed.error()));
  return {};
}

Result<void> set_pin_hash(const std::string& user_id, const std::string& pin_hash) {
  return keyring_set(pin_hash_account(user_id), pin_hash);
}

Result<std::string> get_user_encryption_key(const std::string& user_id) {
  auto found = keyring_get(encryption_key_account(user_id));
  if (!found) return fail(found.error());
  if (!*found) return fail(error::AppError::keyring("No encryption key for user " + user_id));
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
