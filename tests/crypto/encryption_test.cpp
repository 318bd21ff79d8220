/*
 * Exercises the user-key encryption functions and the text codecs they rely on. A stored value is
 * 32 hex digits of IV, a colon, then the hex cipher text. A key text is base64 whose decoded bytes
 * 64..95 form the key. The tests cover round trips, fresh IVs, the exact user message for each
 * malformed input, key generation, the normalised name hash, and the strict base64 and UTF-8
 * checks.
 */
#include "crypto/encryption.hpp"

#include <gtest/gtest.h>

#include "helpers/text_codecs.hpp"

namespace encryption_test {

using namespace crypto::encryption;
using helpers::text_codecs::decode_base64;
using helpers::text_codecs::encode_base64;

// A key text whose decoded form has `size` bytes, the key bytes counting up.
std::string key_text_of_size(std::size_t size) {
  std::vector<unsigned char> bytes(size);
  // Byte i holds i, so a test can tell which offsets the key was taken from.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i);
  return encode_base64(bytes.data(), bytes.size());
}

const std::string& valid_key() {
  // Built once; 96 bytes is the shortest text accepted, since 95 is refused as too short.
  static const std::string key = key_text_of_size(96);
  return key;
}

TEST(Encryption, RoundTripsValuesOfEveryPaddingLength) {
  for (std::string value : {std::string(), std::string("abc"), std::string(15, 'x'), std::string(16, 'y'),
                            std::string("Élodie écrit « ceci » 🐉")}) {
    auto encrypted = encrypt_data_with_user_key(value, valid_key());
    ASSERT_TRUE(encrypted.has_value()) << encrypted.error().user_message();
    // A full block of padding is always added. 0 or 15 bytes give 33 + 32 = 65, and 16 bytes give
    // 33 + 64 = 97. The 33 is the 32-digit IV plus the colon.
    EXPECT_EQ(encrypted->size(), 33 + 32 * (value.size() / 16 + 1)) << value;
    EXPECT_EQ(encrypted->at(32), ':');
    EXPECT_EQ(decrypt_data_with_user_key(*encrypted, valid_key()).value(), value);
  }
  EXPECT_EQ(encrypt_data_with_user_key("", valid_key())->size(), 65u);
}

TEST(Encryption, SameValueEncryptsDifferentlyAndUpperCaseHexDecrypts) {
  auto first = encrypt_data_with_user_key("abc", valid_key()).value();
  auto second = encrypt_data_with_user_key("abc", valid_key()).value();
  // Each call draws a new IV, so equal plaintexts give different stored texts.
  EXPECT_NE(first, second);
  std::string upper = first;
  // Upper-casing touches only hex letters, so this shows that hex parsing ignores case.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(decrypt_data_with_user_key(upper, valid_key()).value(), "abc");
}

TEST(Encryption, KeyTextOfMoreThan96BytesUsesBytes64To95) {
  const std::string longer = key_text_of_size(97);
  auto encrypted = encrypt_data_with_user_key("secret", longer).value();
  // Bytes 64..95 are the same in both texts, so the 96-byte key decrypts it.
  EXPECT_EQ(decrypt_data_with_user_key(encrypted, valid_key()).value(), "secret");
  auto key = extract_key_from_stored(longer).value();
  // Byte values equal their index, so 64 and 95 show the key is the slice at offsets 64..95 and
  // byte 96 is ignored.
  EXPECT_EQ(key[0], 64);
  EXPECT_EQ(key[31], 95);
}

TEST(Encryption, RefusesMalformedInputWithItsOwnTexts) {
  const std::string good = encrypt_data_with_user_key("abc", valid_key()).value();
  const std::string iv = good.substr(0, 32);
  const std::string cipher = good.substr(33);
  struct Case {
    std::string encrypted;
    std::string key;
    std::string expected;
  };
  // The missing colon is reported before the bad key, and the last case shows the bad key is
  // reported before the bad IV length. Parity is checked before characters. cipher + ":0" has even
  // length and fails on the ':' at position cipher.size(), while ":00" makes the length odd. A
  // 30-digit cipher is 15 bytes, not a whole block, so it fails in unpadding, as does an empty
  // one.
  const Case cases[] = {
      {"abc", "not base64 at all!", "Invalid encrypted data format, expected 'iv:data'"},
      {":", valid_key(), "Invalid IV length"},
      {iv + ":" + cipher + ":0", valid_key(), "Invalid encrypted hex: Invalid character ':' at position " +
                                                   std::to_string(cipher.size())},
      {iv + ":" + cipher + ":00", valid_key(), "Invalid encrypted hex: Odd number of digits"},
      {iv.substr(0, 31) + ":" + cipher, valid_key(), "Invalid IV hex: Odd number of digits"},
      {"0g" + iv.substr(2) + ":" + cipher, valid_key(), "Invalid IV hex: Invalid character 'g' at position 1"},
      {iv.substr(0, 30) + ":" + cipher, valid_key(), "Invalid IV length"},
      {iv + ":" + cipher.substr(0, 30), valid_key(), "Decryption failed: Unpad Error"},
      {iv + ":", valid_key(), "Decryption failed: Unpad Error"},
      {good, key_text_of_size(95), "Stored key too short"},
      {good, valid_key().substr(0, 127) + "*", "Invalid base64 key: Invalid symbol 42, offset 127."},
      {iv.substr(0, 30) + ":" + cipher, "!", "Invalid base64 key: Invalid symbol 33, offset 0."},
  };
  for (const Case& c : cases) {
    auto result = decrypt_data_with_user_key(c.encrypted, c.key);
    ASSERT_FALSE(result.has_value()) << c.encrypted;
    EXPECT_EQ(result.error().kind(), error::AppError::Kind::Encryption);
    EXPECT_EQ(result.error().user_message(), c.expected) << c.encrypted;
  }
  // Encryption applies the same key-length check.
  EXPECT_EQ(encrypt_data_with_user_key("abc", key_text_of_size(95)).error().user_message(), "Stored key too short");
}

TEST(Encryption, WrongKeyIsCaughtByThePadding) {
  std::string other = key_text_of_size(96);
  // Character 100 of the base64 covers bits 600..605, that is byte 75. That byte lies inside the
  // key slice, so the key really differs.
  other[100] = other[100] == 'A' ? 'B' : 'A';
  const std::string encrypted = encrypt_data_with_user_key(std::string(40, 'q'), valid_key()).value();
  auto result = decrypt_data_with_user_key(encrypted, other);
  ASSERT_FALSE(result.has_value());
  // A wrong key passes the padding check only by chance (about 1 in 256).
  EXPECT_TRUE(result.error().user_message() == "Decryption failed: Unpad Error" ||
              result.error().user_message().starts_with("Invalid UTF-8 after decryption: "));
}

TEST(Encryption, NewKeyTextsAreFreshAndWellFormed) {
  const std::string first = generate_user_encryption_key("user-1");
  const std::string second = generate_user_encryption_key("user-1");
  // 96 random bytes give exactly 128 base64 characters and, being a multiple of 3, no '=' padding.
  // The same user id does not repeat the key.
  EXPECT_EQ(first.size(), 128u);
  EXPECT_EQ(first.find('='), std::string::npos);
  EXPECT_EQ(decode_base64(first)->size(), 96u);
  EXPECT_NE(first, second);
  EXPECT_TRUE(encrypt_data_with_user_key("x", first).has_value());
}

TEST(NameHash, LowerCasesThenTrimsUnicode) {
  const std::string empty_sha256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
  EXPECT_EQ(hash_element(""), empty_sha256);
  // Tab, newline, no-break space and em space are all trimmed, which leaves the empty text.
  EXPECT_EQ(hash_element(" \t\u00a0\u2003\n"), empty_sha256);
  EXPECT_EQ(hash_element("  ÉCOLE "), hash_element("école"));
  // SHA-256 of "école".
  EXPECT_EQ(hash_element("école"), "f0f772e182a4941e6fdef31116540b17be18ab0be3290d2d1df760251f859b24");
  // A capital sigma ending a word takes the final form.
  EXPECT_EQ(hash_element("ΟΔΟΣ"), hash_element("οδος"));
  // The medial sigma hashes differently, so lowering depends on the letter's place in the word.
  EXPECT_NE(hash_element("ΟΔΟΣ"), hash_element("οδοσ"));
  EXPECT_EQ(hash_element("ΟΔΟΣ"), "3a2c9e1f2803431e23ed51a84e18ba04188301f1911b75310e9704974aebe4e8");
}

TEST(TextCodecs, Base64DecoderIsStrict) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // The decoder requires '=' padding to a multiple of 4. It rejects a last symbol whose unused
  // bits are not zero, an '=' inside the text, and characters outside the standard alphabet. Each
  // error gives the symbol's code and offset.
  const Case cases[] = {
      {"QQ==", ""},  // valid: "A"
      {"QQ", "Invalid padding"},
      {"QQ=", "Invalid padding"},
      {"QUI=", ""},
      {"QUI==", "Invalid padding"},
      {"Q", "Invalid input length: 1"},
      {"QR==", "Invalid last symbol 82, offset 1."},
      {"QUJ=", "Invalid last symbol 74, offset 2."},
      {"Q=Q=", "Invalid symbol 61, offset 1."},
      {"QU-=", "Invalid symbol 45, offset 2."},
  };
  for (const Case& c : cases) {
    auto decoded = decode_base64(c.text);
    // An empty expectation stands for success.
    EXPECT_EQ(decoded ? std::string() : decoded.error(), c.expected) << c.text;
  }
}

TEST(TextCodecs, DescribesTheFirstInvalidUtf8Sequence) {
  using helpers::text_codecs::describe_invalid_utf8;
  EXPECT_EQ(describe_invalid_utf8("plain é 🐉"), "");
  // Each message gives the length of the bad sequence and its start index. A sequence cut off by
  // the end of the text is reported as incomplete instead.
  EXPECT_EQ(describe_invalid_utf8("ab\xff"), "invalid utf-8 sequence of 1 bytes from index 2");
  EXPECT_EQ(describe_invalid_utf8("a\xe2\x82z"), "invalid utf-8 sequence of 2 bytes from index 1");
  EXPECT_EQ(describe_invalid_utf8("a\xe2\x82"), "incomplete utf-8 byte sequence from index 1");
}

}  // namespace encryption_test
