/*
 * Checks FieldCipher, which encrypts and decrypts many fields under one key text and keeps the
 * first failure it meets. Once it holds a failure, later calls return the empty text without
 * working. The tests also pin down how empty and absent texts are stored.
 */
#include "crypto/field_cipher.hpp"

#include <gtest/gtest.h>

#include "crypto/encryption.hpp"

namespace {

using crypto::FieldCipher;

const std::string& key() {
  static const std::string text = crypto::encryption::generate_user_encryption_key("user-1");
  return text;
}

TEST(FieldCipher, EmptyAndMissingTextsAreNeverEncryptedNorDecrypted) {
  FieldCipher cipher(key());
  // encrypt_unless_empty leaves the empty text as it is. decrypt returns the empty text for an
  // empty or missing input rather than failing.
  EXPECT_EQ(cipher.encrypt_unless_empty(""), "");
  EXPECT_EQ(cipher.decrypt(std::optional<std::string>()), "");
  EXPECT_EQ(cipher.decrypt(std::string()), "");
  EXPECT_EQ(cipher.decrypt_if_present(std::nullopt), std::nullopt);
  EXPECT_EQ(cipher.decrypt_if_present(std::string()), std::optional<std::string>(""));
  // The always-encrypted form encrypts the empty text too.
  const std::string stored_empty = cipher.encrypt("");
  EXPECT_FALSE(stored_empty.empty());
  EXPECT_EQ(cipher.decrypt(stored_empty), "");
  EXPECT_EQ(cipher.decrypt(cipher.encrypt_unless_empty("Élodie")), "Élodie");
  // An absent optional text stays NULL; a present empty one is encrypted.
  EXPECT_EQ(cipher.encrypt_if_present(std::nullopt), std::nullopt);
  const auto stored_present_empty = cipher.encrypt_if_present(std::string());
  ASSERT_TRUE(stored_present_empty.has_value());
  EXPECT_FALSE(stored_present_empty->empty());
  EXPECT_EQ(cipher.decrypt_if_present(stored_present_empty), std::optional<std::string>(""));
  EXPECT_FALSE(cipher.failure().has_value());
}

TEST(FieldCipher, TheFirstFailureIsKeptAndTheRestIsSkipped) {
  FieldCipher cipher(key());
  const std::string good = cipher.encrypt("kept");
  // A text that cannot be decrypted gives the empty text and records the failure.
  EXPECT_EQ(cipher.decrypt(std::string("not a cipher text")), "");
  ASSERT_TRUE(cipher.failure().has_value());
  const std::string first = cipher.failure()->user_message();

  FieldCipher alone(key());
  alone.decrypt(std::string("not a cipher text"));
  // A fresh cipher failing on its own gives the same message, so the earlier successful encrypt
  // did not alter it.
  EXPECT_EQ(first, alone.failure()->user_message());

  // Later fields answer the empty text without working.
  EXPECT_EQ(cipher.decrypt(good), "");
  EXPECT_EQ(cipher.encrypt("more"), "");
  EXPECT_EQ(cipher.failure()->user_message(), first);
}

TEST(FieldCipher, AWrongKeyFailsLikeTheSingleFieldRoad) {
  FieldCipher cipher("not a key");
  // The bad key shows up on first use, with the same message as encrypt_data_with_user_key.
  EXPECT_EQ(cipher.encrypt("x"), "");
  auto single = crypto::encryption::encrypt_data_with_user_key("x", "not a key");
  ASSERT_FALSE(single.has_value());
  ASSERT_TRUE(cipher.failure().has_value());
  EXPECT_EQ(cipher.failure()->user_message(), single.error().user_message());
}

}  // namespace
