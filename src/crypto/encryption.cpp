/*
 * Protects stored fields with AES-256-CBC under a key carried inside a base64 key text, and
 * creates that text and name hashes. generate_user_encryption_key builds the text as salt then
 * key. extract_key_from_stored recovers the key for both encryption and decryption, which share
 * one OpenSSL context per thread and re-initialise it on each call. Cipher output is
 * "hexIV:hexcipher", and decryption also requires the plain text to be valid UTF-8.
 */
#include "crypto/encryption.hpp"

#include <openssl/evp.h>

#include <memory>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/locid.h>
#include <vector>

#include "helpers/text_codecs.hpp"
#include "helpers/ids.hpp"

namespace crypto::encryption {
namespace {

// Key text layout: bytes 0..63 are the salt and 64..95 the key, 96 bytes in all.
constexpr std::size_t salt_size = 64;
constexpr std::size_t key_size = 32;
constexpr std::size_t iv_size = 16;
constexpr int key_iterations = 100'000;

// The algorithm is looked up once; a context is kept per thread and
// re-initialised, so its key schedule is still built anew on every call.
const EVP_CIPHER* aes_256_cbc() {
  // A static local is initialised once, even across threads; a failed fetch leaves null, which
  // both cipher calls check before use.
  static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  return cipher;
}

EVP_CIPHER_CTX* thread_context() {
  struct Holder {
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    ~Holder() { EVP_CIPHER_CTX_free(context); }
  };
  // thread_local gives each thread its own context, freed at thread exit; the allocation may yield
  // null, which the callers check.
  thread_local Holder holder;
  return holder.context;
}

error::AppError encryption_error(std::string text) { return error::AppError::encryption(std::move(text)); }

}  // namespace

std::string hash_element(std::string_view text) {
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  unicode.toLower(icu::Locale::getRoot());
  // Trim by the Unicode White_Space property, after lower-casing.
  int32_t start = 0;
  int32_t end = unicode.length();
  while (start < end) {
    const UChar32 c = unicode.char32At(start);
    if (!u_isUWhiteSpace(c)) break;
    // U16_LENGTH steps over a whole surrogate pair for characters outside the Basic Multilingual
    // Plane.
    start += U16_LENGTH(c);
  }
  while (end > start) {
    const int32_t before = unicode.moveIndex32(end, -1);
    if (!u_isUWhiteSpace(unicode.char32At(before))) break;
    end = before;
  }
  std::string normalised;
  unicode.tempSubStringBetween(start, end).toUTF8String(normalised);

  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digest_size = 0;
  EVP_Digest(normalised.data(), normalised.size(), digest, &digest_size, EVP_sha256(), nullptr);
  return helpers::to_hex(digest, digest_size);
}

std::string generate_user_encryption_key(std::string_view user_id) {
  std::array<unsigned char, salt_size + key_size> material{};
  helpers::secure_random_bytes(material.data(), salt_size);
  // The derived key is written straight after the salt; encoding the 96 bytes gives 128 base64
  // characters.
  PKCS5_PBKDF2_HMAC(user_id.data(), static_cast<int>(user_id.size()), material.data(), salt_size, key_iterations,
                    EVP_sha512(), key_size, material.data() + salt_size);
  return helpers::text_codecs::encode_base64(material.data(), material.size());
}

Result<std::array<unsigned char, 32>> extract_key_from_stored(std::string_view key_text) {
  auto decoded = helpers::text_codecs::decode_base64(key_text);
  if (!decoded) return fail(encryption_error("Invalid base64 key: " + decoded.error()));
  // Shorter texts are refused; longer ones are accepted and the bytes past 95 are ignored.
  if (decoded->size() < salt_size + key_size) return fail(encryption_error("Stored key too short"));
  std::array<unsigned char, key_size> key{};
  std::copy_n(decoded->begin() + salt_size, key_size, key.begin());
  OPENSSL_cleanse(decoded->data(), decoded->size());
  return key;
}

Result<std::string> encrypt_data_with_user_key(std::string_view value, std::string_view key_text) {
  auto key = extract_key_from_stored(key_text);
  if (!key) return fail(key.error());
  // A fresh IV per call makes the same value encrypt differently each time.
  std::array<unsigned char, iv_size> iv{};
  helpers::secure_random_bytes(iv.data(), iv.size());

  // PKCS#7 padding always adds 1..16 bytes.
  std::vector<unsigned char> cipher(value.size() + iv_size);
  EVP_CIPHER_CTX* context = thread_context();
  int written = 0;
  int final_written = 0;
  // The && chain stops at the first failing step. A 5-byte value pads to 16 bytes and a 16-byte
  // value to 32, both inside the value+16 buffer.
  const bool ok = context != nullptr && aes_256_cbc() != nullptr &&
                  EVP_EncryptInit_ex(context, aes_256_cbc(), nullptr, key->data(), iv.data()) == 1 &&
                  EVP_EncryptUpdate(context, cipher.data(), &written,
                                    reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size())) == 1 &&
                  EVP_EncryptFinal_ex(context, cipher.data() + written, &final_written) == 1;
  OPENSSL_cleanse(key->data(), key->size());
  if (!ok) return fail(encryption_error("Encryption failed: cipher refused the data"));
  cipher.resize(static_cast<std::size_t>(written + final_written));

  // A 5-byte value therefore gives 32 hex IV characters, a colon and 32 cipher characters: 65 in
  // all.
  std::string text = helpers::to_hex(iv.data(), iv.size());
  text.push_back(':');
  text += helpers::to_hex(cipher.data(), cipher.size());
  return text;
}

Result<std::string> decrypt_data_with_user_key(std::string_view encrypted_text, std::string_view key_text) {
  // Splits at the first colon; everything after it must decode as hex.
  const std::size_t colon = encrypted_text.find(':');
  if (colon == std::string_view::npos) {
    return fail(encryption_error("Invalid encrypted data format, expected 'iv:data'"));
  }
  auto iv = helpers::text_codecs::decode_hex(encrypted_text.substr(0, colon));
  if (!iv) return fail(encryption_error("Invalid IV hex: " + iv.error()));
  auto cipher = helpers::text_codecs::decode_hex(encrypted_text.substr(colon + 1));
  if (!cipher) return fail(encryption_error("Invalid encrypted hex: " + cipher.error()));
  auto key = extract_key_from_stored(key_text);
  if (!key) return fail(key.error());
  // The IV length is checked only after the key, so a bad key text is reported first.
  if (iv->size() != iv_size) return fail(encryption_error("Invalid IV length"));

  // Empty input, a partial block and bad padding all fail in the final step.
  std::string plain(cipher->size() + iv_size, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  EVP_CIPHER_CTX* context = thread_context();
  int written = 0;
  int final_written = 0;
  const bool ok = context != nullptr && aes_256_cbc() != nullptr &&
                  EVP_DecryptInit_ex(context, aes_256_cbc(), nullptr, key->data(), iv->data()) == 1 &&
                  EVP_DecryptUpdate(context, out, &written, cipher->data(), static_cast<int>(cipher->size())) == 1 &&
                  EVP_DecryptFinal_ex(context, out + written, &final_written) == 1;
  OPENSSL_cleanse(key->data(), key->size());
  // Every cipher failure, a wrong key included, carries this one message.
  if (!ok) return fail(encryption_error("Decryption failed: Unpad Error"));
  plain.resize(static_cast<std::size_t>(written + final_written));

  // Rejects decrypted bytes that are not valid UTF-8, so callers only ever get text.
  if (auto fault = helpers::text_codecs::describe_invalid_utf8(plain); !fault.empty()) {
    return fail(encryption_error("Invalid UTF-8 after decryption: " + fault));
  }
  return plain;
}

Result<std::string> decrypt_field(std::string_view stored, std::string_view key_text) {
  // An empty stored field needs no key and is never decrypted.
  if (stored.empty()) return std::string();
  return decrypt_data_with_user_key(stored, key_text);
}

}  // namespace crypto::encryption
