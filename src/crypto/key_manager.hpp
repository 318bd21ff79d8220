// The installation's secrets in the keychain and its settings file
// app-config.json beside the databases.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "error/app_error.hpp"
#include "helpers/json_record.hpp"

namespace crypto::key_manager {

// The keychain service of every entry.
inline constexpr const char* keychain_service = "com.velkora.inkarn.desktop";

Result<std::optional<std::string>> keyring_get(const std::string& account);
Result<void> keyring_set(const std::string& account, const std::string& value);

// Deletes the access token; a missing one is success.
Result<void> remove_token();

// Stores the bcrypt hash of the user's offline PIN.
Result<void> set_pin_hash(const std::string& user_id, const std::string& pin_hash);

// The user's key text; a missing entry is Keyring "No encryption key for user {}".
// Read from the keychain once and kept for the next calls for that user
// until anything is written to or removed from the keychain (see
// forget_session_key).
Result<std::string> get_user_encryption_key(const std::string& user_id);
// Drops the kept key (sign-out does this through its keychain removal too).
void forget_session_key();
Result<bool> has_user_encryption_key(const std::string& user_id);
// The user's key text, or none when no key is stored for the user.
Result<std::optional<std::string>> find_user_encryption_key(const std::string& user_id);
Result<void> set_user_encryption_key(const std::string& user_id, const std::string& key_text);

// The keychain accounts, for the callers that read entries by name.
std::string pin_hash_account(const std::string& user_id);
std::string encryption_key_account(const std::string& user_id);

// ---- app-config.json --------------------------------------------------------

struct AppConfig {
  std::optional<std::string> last_user_id;
  std::int32_t pin_failed_attempts = 0;
  std::optional<std::int64_t> pin_locked_until;

  static constexpr std::string_view record_name = "AppConfig";
  static constexpr auto fields() {
    using helpers::json_record::field_or_default;
    return std::tuple{field_or_default("last_user_id", &AppConfig::last_user_id),
                      field_or_default("pin_failed_attempts", &AppConfig::pin_failed_attempts),
                      field_or_default("pin_locked_until", &AppConfig::pin_locked_until)};
  }
};

// The application data folder joined with "app-config.json".
std::filesystem::path config_path();

// The defaults when the file does not exist; Keyring errors when it cannot
// be read or parsed.
Result<AppConfig> read_config();

// Replaces the file as a whole (a temporary file renamed over it), creating
// the data folder owner-only when missing; failures are Internal.
Result<void> write_config(const AppConfig& config);

Result<void> set_last_user_id(const std::string& user_id);

// The PIN throttle: five wrong PINs lock entry for 300 seconds.
inline constexpr std::int32_t pin_attempts_before_lock = 5;
inline constexpr std::int64_t pin_lock_seconds = 300;
Result<void> record_pin_failure();
Result<void> reset_pin_attempts();
// Authentication "Too many attempts. Try again in {} seconds." while locked.
Result<void> check_pin_rate_limit();

}  // namespace crypto::key_manager
