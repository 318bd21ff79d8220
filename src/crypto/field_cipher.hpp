// Encrypts and decrypts the user texts of one service call under one key,
// keeping the first failure instead of answering each field's, in the
// style of db::RowReader:
//
//   crypto::FieldCipher cipher(key);
//   props.title = cipher.decrypt(row.title);
//   props.summary = cipher.decrypt(row.summary);
//   if (auto failed = cipher.failure()) return fail(*failed);
//
// After a failure every further call answers the empty text without
// working, and failure() answers the first one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "error/app_error.hpp"

namespace crypto {

class FieldCipher {
 public:
  // `key_text` must outlive the cipher.
  explicit FieldCipher(std::string_view key_text) : key_text_(key_text) {}

  // The plain text of a stored field: NULL and the empty text read as the
  // empty text and are never decrypted.
  std::string decrypt(const std::optional<std::string>& stored);
  std::string decrypt(const std::string& stored);
  // NULL stays absent; the empty text stays empty.
  std::optional<std::string> decrypt_if_present(const std::optional<std::string>& stored);

  // The stored form of a text that is always encrypted (the empty text too).
  std::string encrypt(std::string_view plain);
  // The stored form of an optional text: the empty text as it is.
  std::string encrypt_unless_empty(std::string_view plain);
  // An absent text stays absent (NULL); a present one, the empty text too,
  // is encrypted.
  std::optional<std::string> encrypt_if_present(const std::optional<std::string>& plain);

  // The first failure, or none when every call succeeded.
  const std::optional<error::AppError>& failure() const { return failure_; }

 private:
  std::string keep(Result<std::string>&& result);

  std::string_view key_text_;
  std::optional<error::AppError> failure_;
};

}  // namespace crypto
