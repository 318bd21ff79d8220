// The stored formats against the openssl command line: what the program
// encrypts, the standard tool decrypts, and the other way round.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "crypto/encryption.hpp"
#include "helpers/text_codecs.hpp"
#include "helpers/ids.hpp"
#include "support/temp_folder.hpp"

namespace openssl_interop_test {

using namespace crypto::encryption;
using helpers::text_codecs::decode_base64;
using helpers::text_codecs::decode_hex;

// Runs a shell command built only from hex digits and our temporary paths.
std::string run(const std::string& command) {
  std::string output;
  // The child's standard output is collected whole; if popen itself fails, the empty string comes
  // back with no assertion, so the test then fails only on its comparison.
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // pclose returns openssl's exit status, so a nonzero exit, such as a bad-padding error on
  // decryption, fails the test and prints the command that caused it.
  EXPECT_EQ(::pclose(pipe), 0) << command;
  return output;
}

// Hex-encodes count bytes starting at offset from, used to cut the decoded stored key into its
// parts.
std::string hex_of(const std::vector<unsigned char>& bytes, std::size_t from, std::size_t count) {
  return helpers::to_hex(bytes.data() + from, count);
}

class OpensslInterop : public ::testing::Test {
 protected:
  std::filesystem::path file(const std::string& name, const std::string& content) {
    const auto path = folder_.path() / name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  const std::string user_id_ = "3f2a9c1e-7b4d-4e8f-9a01-23456789abcd";
  const std::string key_text_ = generate_user_encryption_key(user_id_);
  // The stored key is base64; its first 64 bytes are the salt and the 32 after them are the
  // AES-256 key, as the PBKDF2 test below checks.
  const std::vector<unsigned char> key_bytes_ = decode_base64(key_text_).value();
  // Bytes 64 to 95 give the 64 hex characters that openssl's -K option takes for a 256-bit key.
  const std::string key_hex_ = hex_of(key_bytes_, 64, 32);
  test_support::TempFolder folder_;
};

TEST_F(OpensslInterop, ProgramCipherTextDecryptsWithTheCommandLine) {
  // Covers an empty value, multibyte UTF-8 text, and 48 bytes, an exact multiple of the 16-byte
  // block; with PKCS#7 padding the empty value still encrypts to one 16-byte block and the 48
  // bytes to 64.
  for (const std::string& value : {std::string(), std::string("Chapitre 1 — « L'arrivée »"), std::string(48, 'z')}) {
    const std::string encrypted = encrypt_data_with_user_key(value, key_text_).value();
    // The stored form is 32 hex characters of IV (16 bytes), one separator, then the cipher text
    // in hex, so substr(33) starts just past the separator.
    const std::string iv_hex = encrypted.substr(0, 32);
    const auto cipher = decode_hex(encrypted.substr(33)).value();
    const auto in = file("cipher.bin", std::string(cipher.begin(), cipher.end()));
    EXPECT_EQ(run("openssl enc -d -aes-256-cbc -K " + key_hex_ + " -iv " + iv_hex + " -in " + in.string()), value);
  }
}

TEST_F(OpensslInterop, CommandLineCipherTextDecryptsInTheProgram) {
  const std::string value = "Une nuit sans lune, 16 octets!!";
  const std::string iv_hex = "000102030405060708090a0b0c0d0e0f";
  const auto in = file("plain.txt", value);
  // openssl enc writes the raw cipher text, padded by its default PKCS#7, to standard output,
  // where run collects it as bytes.
  const std::string cipher = run("openssl enc -aes-256-cbc -K " + key_hex_ + " -iv " + iv_hex + " -in " + in.string());
  // Builds the stored form by hand (IV hex, colon, cipher hex), so the program parses a text that
  // it did not write itself.
  const std::string stored =
      iv_hex + ":" + helpers::to_hex(reinterpret_cast<const unsigned char*>(cipher.data()), cipher.size());
  EXPECT_EQ(decrypt_data_with_user_key(stored, key_text_).value(), value);
}

TEST_F(OpensslInterop, KeyIsPbkdf2OfTheUserIdWithTheStoredSalt) {
  const std::string salt_hex = hex_of(key_bytes_, 0, 64);
  // Recomputes the key with the user id as password, the stored 64-byte salt, SHA-512 and 100000
  // iterations; matching key_hex_ shows that the key part is exactly this derivation.
  std::string derived = run("openssl kdf -keylen 32 -kdfopt digest:SHA512 -kdfopt pass:" + user_id_ +
                            " -kdfopt hexsalt:" + salt_hex + " -kdfopt iter:100000 PBKDF2");
  // The tool prints upper-case hex pairs separated by colons.
  std::string plain;
  for (char c : derived) {
    // Keeps only hex digits, lower-cased, which drops the colons and the newline; the cast keeps
    // bytes above 127 out of isxdigit's negative range.
    if (std::isxdigit(static_cast<unsigned char>(c))) plain.push_back(static_cast<char>(std::tolower(c)));
  }
  EXPECT_EQ(plain, key_hex_);
}

}  // namespace openssl_interop_test
