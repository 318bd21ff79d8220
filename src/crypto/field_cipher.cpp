/*
 * Wraps the encryption functions for one key, remembering the first error in failure_ through
 * keep; every method checks failure_ first and then answers empty without working.
 */
#include "crypto/field_cipher.hpp"

#include "crypto/encryption.hpp"

namespace crypto {

std::string FieldCipher::keep(Result<std::string>&& result) {
  if (result) return std::move(*result);
  failure_ = std::move(result.error());
  return {};
}

std::string FieldCipher::decrypt(const std::string& stored) {
  if (failure_ || stored.empty()) return {};
  return keep(encryption::decrypt_data_with_user_key(stored, key_text_));
}

std::string FieldCipher::decrypt(const std::optional<std::string>& stored) {
  return stored ? decrypt(*stored) : std::string();
}

// A present empty text passes through decrypt, which returns it empty without decrypting.
std::optional<std::string> FieldCipher::decrypt_if_present(const std::optional<std::string>& stored) {
  if (!stored) return std::nullopt;
  return decrypt(*stored);
}

std::string FieldCipher::encrypt(std::string_view plain) {
  if (failure_) return {};
  return keep(encryption::encrypt_data_with_user_key(plain, key_text_));
}

std::string FieldCipher::encrypt_unless_empty(std::string_view plain) {
  if (failure_ || plain.empty()) return {};
  return encrypt(plain);
}

// After a failure a present text comes back as an empty present value, not as absent.
std::optional<std::string> FieldCipher::encrypt_if_present(const std::optional<std::string>& plain) {
  if (!plain) return std::nullopt;
  return encrypt(*plain);
}

}  // namespace crypto
