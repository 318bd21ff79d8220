// A signing key pair made for the test, writing public keys and signatures
// in the minisign text form, so the updater's checks meet real signatures.
#pragma once

#include <sodium.h>

#include <array>
#include <string>
#include <string_view>

namespace test_support {

inline std::string base64_of(std::string_view bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.pop_back();  // the terminating NUL
  return out;
}

class MinisignSigner {
 public:
  // `key_id` defaults to random bytes; a fixed one lets two keys share it.
  explicit MinisignSigner(std::string key_id = {}) : key_id_(std::move(key_id)) {
    if (sodium_init() < 0) std::abort();
    crypto_sign_keypair(public_key_.data(), secret_key_.data());
    if (key_id_.empty()) {
      key_id_.resize(8);
      randombytes_buf(key_id_.data(), key_id_.size());
    }
  }

  const std::string& key_id() const { return key_id_; }

  // The two-line public key text.
  std::string public_key_text() const {
    const std::string record = "Ed" + key_id_ + bytes(public_key_.data(), public_key_.size());
    return "untrusted comment: minisign public key for a test\n" + base64_of(record) + "\n";
  }

  // The four-line signature text of `content`; "ED" signs its BLAKE2b-512
  // digest, "Ed" the content itself.
  std::string sign(std::string_view content, std::string_view algorithm = "ED",
                   std::string_view trusted_comment = "timestamp:1700000000\tfile:velkora-inkarn") const {
    std::string message(content);
    if (algorithm == "ED") {
      unsigned char digest[crypto_generichash_BYTES_MAX];
      crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(content.data()), content.size(),
                         nullptr, 0);
      message = bytes(digest, sizeof digest);
    }
    const std::string signature = detached(message);
    const std::string global = detached(signature + std::string(trusted_comment));
    return "untrusted comment: signature from a test key\n" + base64_of(std::string(algorithm) + key_id_ + signature) +
           "\ntrusted comment: " + std::string(trusted_comment) + "\n" + base64_of(global) + "\n";
  }

 private:
  static std::string bytes(const unsigned char* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
  }

  std::string detached(std::string_view message) const {
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         secret_key_.data());
    return bytes(signature, sizeof signature);
  }

  std::string key_id_;
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> public_key_{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_key_{};
};

}  // namespace test_support
