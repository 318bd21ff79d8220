/*
 * Reads minisign public keys and checks detached signatures with libsodium's Ed25519. Both parsers
 * split the text into lines, base64-decode fixed-length records and check a two-byte algorithm
 * tag. Verification then compares key ids, checks the file signature over the content or its
 * BLAKE2b digest, and finally checks the global signature over that signature plus the trusted
 * comment. libsodium is initialised lazily, once.
 */
#include "platform/minisign.hpp"

#include <sodium.h>

#include <vector>

#include "helpers/text_codecs.hpp"

namespace platform::minisign {
namespace {

using error::AppError;

constexpr std::string_view untrusted_prefix = "untrusted comment:";
constexpr std::string_view trusted_prefix = "trusted comment: ";
constexpr std::size_t key_id_size = 8;
constexpr std::size_t signature_size = crypto_sign_BYTES;
// Ties the header's fixed array size to libsodium's constant, so a mismatch stops the build.
static_assert(sizeof(PublicKey::key) == crypto_sign_PUBLICKEYBYTES);

bool sodium_ready() {
  // sodium_init returns 0 or 1 on success and -1 on failure; the static keeps the first outcome
  // for every later call.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// The lines of a text, without their line ends; a final line break ends the
// last line rather than starting an empty one.
std::vector<std::string_view> lines_of(std::string_view text) {
  // "a\r\nb\n" gives ["a", "b"], "a\n\nb" gives ["a", "", "b"], and an empty text gives no lines.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

AppError malformed(std::string_view what, std::string_view detail) {
  return AppError::validation("malformed " + std::string(what) + ": " + std::string(detail));
}

// Both the decode failure and a length mismatch become Validation errors that name what was being
// read.
Result<std::vector<unsigned char>> decode_line(std::string_view line, std::size_t size, std::string_view what) {
  auto bytes = helpers::text_codecs::decode_base64(line);
  if (!bytes) return fail(malformed(what, bytes.error()));
  if (bytes->size() != size) return fail(malformed(what, "wrong length"));
  return std::move(*bytes);
}

bool verifies(const unsigned char* signature, const unsigned char* message, std::size_t size, const PublicKey& key) {
  return crypto_sign_verify_detached(signature, message, size, key.key.data()) == 0;
}

}  // namespace

Result<PublicKey> parse_public_key(std::string_view text) {
  const auto lines = lines_of(text);
  if (lines.size() != 2 || !lines[0].starts_with(untrusted_prefix)) {
    return fail(malformed("public key", "expected a comment line and a key line"));
  }
  // The record is 2 + 8 + 32 = 42 bytes: the tag, the key id and the key.
  auto record = decode_line(lines[1], 2 + key_id_size + crypto_sign_PUBLICKEYBYTES, "public key");
  if (!record) return fail(record.error());
  if ((*record)[0] != 'E' || (*record)[1] != 'd') return fail(malformed("public key", "not an Ed25519 key"));
  PublicKey key;
  std::copy_n(record->begin() + 2, key_id_size, key.key_id.begin());
  std::copy_n(record->begin() + 2 + key_id_size, key.key.size(), key.key.begin());
  return key;
}

Result<void> verify(std::string_view content, std::string_view signature, const PublicKey& key) {
  if (!sodium_ready()) return fail(AppError::internal("the signature library cannot start"));
  const auto lines = lines_of(signature);
  // The trusted prefix includes its trailing space, so the third line must start with "trusted
  // comment: " exactly.
  if (lines.size() != 4 || !lines[0].starts_with(untrusted_prefix) || !lines[2].starts_with(trusted_prefix)) {
    return fail(malformed("signature", "expected four lines with their two comments"));
  }
  // The record is 2 + 8 + 64 = 74 bytes, and the global signature on line four is 64 bytes.
  auto record = decode_line(lines[1], 2 + key_id_size + signature_size, "signature");
  if (!record) return fail(record.error());
  auto global = decode_line(lines[3], signature_size, "signature");
  if (!global) return fail(global.error());

  const bool prehashed = (*record)[0] == 'E' && (*record)[1] == 'D';
  if (!prehashed && !((*record)[0] == 'E' && (*record)[1] == 'd')) {
    return fail(malformed("signature", "unknown signature algorithm"));
  }
  // Compared before any cryptography, so a signature made with another key gets its own message
  // instead of a failed verification.
  if (!std::equal(key.key_id.begin(), key.key_id.end(), record->begin() + 2)) {
    return fail(AppError::validation("the signature was made with another key"));
  }
  const unsigned char* file_signature = record->data() + 2 + key_id_size;

  const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
  bool good = false;
  if (prehashed) {
    // crypto_generichash_BYTES_MAX is 64 bytes, i.e. BLAKE2b-512, and it is computed without a
    // key.
    unsigned char digest[crypto_generichash_BYTES_MAX];
    crypto_generichash(digest, sizeof digest, bytes, content.size(), nullptr, 0);
    good = verifies(file_signature, digest, sizeof digest, key);
  } else {
    good = verifies(file_signature, bytes, content.size(), key);
  }
  if (!good) return fail(AppError::validation("the signature does not verify"));

  // The trusted comment is signed together with the file's signature.
  const std::string_view comment = lines[2].substr(trusted_prefix.size());
  // The 64 bytes of the file signature followed by the comment text: the comment "timestamp:1"
  // gives 75 bytes.
  std::vector<unsigned char> signed_comment(file_signature, file_signature + signature_size);
  signed_comment.insert(signed_comment.end(), comment.begin(), comment.end());
  if (!verifies(global->data(), signed_comment.data(), signed_comment.size(), key)) {
    return fail(AppError::validation("the trusted comment's signature does not verify"));
  }
  return {};
}

// The decoded bytes are returned as they are, with no check that they form text.
Result<std::string> unwrap_base64(std::string_view wrapped) {
  auto bytes = helpers::text_codecs::decode_base64(wrapped);
  if (!bytes) return fail(AppError::validation("not base64: " + bytes.error()));
  return std::string(bytes->begin(), bytes->end());
}

}  // namespace platform::minisign
