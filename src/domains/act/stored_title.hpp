// The stored pair of a story-plan title or name: its encrypted text and the
// name hash of the text as typed (an empty title is encrypted and hashed
// too: titles are never stored as the empty text).
#pragma once

#include <string>
#include <string_view>

#include "crypto/encryption.hpp"
#include "error/app_error.hpp"

namespace domains::act {

struct StoredTitle {
  std::string encrypted;
  std::string hash;
};

inline Result<StoredTitle> stored_title(std::string_view title, std::string_view key) {
  auto encrypted = crypto::encryption::encrypt_data_with_user_key(title, key);
  if (!encrypted) return fail(encrypted.error());
  return StoredTitle{std::move(*encrypted), crypto::encryption::hash_element(title)};
}

}  // namespace domains::act
