/*
 * Result-returning helpers that, unlike FieldCipher, hand back each call's own failure.
 */
#include "crypto/stored_text.hpp"

#include "crypto/encryption.hpp"

namespace crypto::stored_text {

Result<std::string> decrypt_unless_empty(const std::optional<std::string>& stored, std::string_view key_text) {
  // Absent and empty both read as the empty text without touching the key.
  if (!stored || stored->empty()) return std::string();
  return encryption::decrypt_data_with_user_key(*stored, key_text);
}

Result<std::optional<std::string>> decrypt_if_present(const std::optional<std::string>& stored,
                                                      std::string_view key_text) {
  // Absent stays absent; a present empty text stays present and empty.
  if (!stored) return std::optional<std::string>();
  auto plain = decrypt_unless_empty(stored, key_text);
  if (!plain) return fail(plain.error());
  return std::optional<std::string>(std::move(*plain));
}

Result<std::string> encrypt_unless_empty(std::string_view plain, std::string_view key_text) {
  // Empty is stored as empty, never encrypted.
  if (plain.empty()) return std::string();
  return encryption::encrypt_data_with_user_key(plain, key_text);
}

}  // namespace crypto::stored_text
