// The installation's secrets in the keychain and its settings file
// app-config.json beside the databases.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "error/app_error.hpp"

namespace crypto::key_manager {

Result<std::optional<std::string>> keyring_get(const std::string& account);
Result<void> keyring_set(const std::string& account, const std::string& value);

// The user's key text; a missing entry is Keyring "No encryption key for user {}".
Result<std::string> get_user_encryption_key(const std::string& user_id);
Result<bool> has_user_encryption_key(const std::string& user_id);
Result<void> set_user_encryption_key(const std::string& user_id, const std::string& key_text);

}  // namespace crypto::key_manager
