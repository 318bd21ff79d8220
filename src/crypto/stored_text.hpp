// The stored form of an optional user text: the empty text is kept as it is
// (never encrypted, never decrypted), anything else is encrypted field text
// under the user's key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "error/app_error.hpp"

namespace crypto::stored_text {

// The plain text of a stored value: NULL and the empty text read as the
// empty text; anything else is decrypted (its failure is answered).
Result<std::string> decrypt_unless_empty(const std::optional<std::string>& stored, std::string_view key_text);

// Like decrypt_unless_empty, but NULL stays absent.
Result<std::optional<std::string>> decrypt_if_present(const std::optional<std::string>& stored,
                                                      std::string_view key_text);

// The stored form of a plain text: the empty text as it is, else encrypted.
Result<std::string> encrypt_unless_empty(std::string_view plain, std::string_view key_text);

}  // namespace crypto::stored_text
