// The system keychain: text secrets addressed by service and account, kept
// by the desktop's Secret Service. There is no plain-text fallback.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

namespace platform::keychain {

struct Failure {
  enum class Stage {
    Entry,   // the entry could not be addressed (no keychain service)
    Read,
    Write,
    Delete,
  };
  Stage stage;
  // The keychain layer's own description; never holds the secret.
  std::string description;
};

template <typename T>
using Outcome = std::expected<T, Failure>;

// The stored text, or none when the keychain has no such entry.
Outcome<std::optional<std::string>> find(std::string_view service, std::string_view account);

// Creates the entry or replaces its value.
Outcome<void> set(std::string_view service, std::string_view account, std::string_view value);

// True when an entry was deleted, false when there was none.
Outcome<bool> remove(std::string_view service, std::string_view account);

// A count of the writes, removals and store switches this process has made,
// raised after each one is done. A reader that keeps a value read it before
// its read and trusts the value while the count is unchanged.
std::uint64_t changes();

// Unit tests swap in a process-local store behind the same functions, so
// they never touch a real keyring; the store starts empty at each call.
void use_in_memory_store_for_tests();
// Back to the Secret Service (the default), for tests of the real keyring.
void use_secret_service_store();

}  // namespace platform::keychain
