// Field encryption under the user's key, the user key text, name hashes.
// These formats are stored in databases and the keychain: never change them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "error/app_error.hpp"

namespace crypto::encryption {

// Lower-case (full Unicode), trim, SHA-256: 64 lower-case hex characters.
std::string hash_element(std::string_view text);

// base64 of a fresh 64-byte salt followed by the 32-byte AES key derived
// from the user id (PBKDF2-HMAC-SHA512, 100,000 iterations).
std::string generate_user_encryption_key(std::string_view user_id);

// Bytes 64..95 of the decoded key text.
Result<std::array<unsigned char, 32>> extract_key_from_stored(std::string_view key_text);

// "<hex IV>:<hex AES-256-CBC cipher text>".
Result<std::string> encrypt_data_with_user_key(std::string_view value, std::string_view key_text);
Result<std::string> decrypt_data_with_user_key(std::string_view encrypted_text, std::string_view key_text);

// How services read a stored field: an empty stored text is the empty value
// and is never decrypted; anything else goes through
// decrypt_data_with_user_key.
Result<std::string> decrypt_field(std::string_view stored, std::string_view key_text);

}  // namespace crypto::encryption
