/*
 * Hashes and checks offline PINs with bcrypt through crypt_r. hash_pin makes a $2b$ setting from
 * 16 random bytes and hashes with it; verify_pin reuses the stored hash as the setting and
 * compares the two results in constant time.
 */
#include "crypto/pin_hash.hpp"

#include <crypt.h>
#include <openssl/crypto.h>

#include <array>
#include <memory>

#include "helpers/ids.hpp"

namespace crypto::pin_hash {
namespace {

// A bcrypt cost of 10 means 2^10 key-expansion rounds.
constexpr unsigned long cost = 10;

bool is_bcrypt(std::string_view hash) {
  return hash.size() == 60 && (hash.starts_with("$2a$") || hash.starts_with("$2b$") || hash.starts_with("$2x$") ||
                               hash.starts_with("$2y$"));
}

// Runs crypt_r; the data block is large, so it lives on the heap.
std::expected<std::string, std::string> run_crypt(std::string_view pin, const char* setting) {
  // A NUL would cut the C string short, so such PINs are refused.
  if (pin.find('\0') != std::string_view::npos) return std::unexpected(std::string("the PIN contains a NUL character"));
  auto data = std::make_unique<crypt_data>();
  const std::string phrase(pin);
  const char* hashed = crypt_r(phrase.c_str(), setting, data.get());
  std::expected<std::string, std::string> result;
  // crypt_r marks failure with null or a text starting with '*'.
  if (hashed == nullptr || hashed[0] == '*') {
    result = std::unexpected(std::string("bcrypt refused the hash setting"));
  } else {
    result = std::string(hashed);
  }
  // The data block holds PIN-derived state, so it is wiped before returning.
  OPENSSL_cleanse(data.get(), sizeof(crypt_data));
  return result;
}

}  // namespace

std::expected<std::string, std::string> hash_pin(std::string_view pin) {
  std::array<unsigned char, 16> salt{};
  helpers::secure_random_bytes(salt.data(), salt.size());
  std::array<char, CRYPT_GENSALT_OUTPUT_SIZE> setting{};
  if (crypt_gensalt_rn("$2b$", cost, reinterpret_cast<const char*>(salt.data()), static_cast<int>(salt.size()),
                       setting.data(), static_cast<int>(setting.size())) == nullptr) {
    return std::unexpected(std::string("bcrypt could not make a salt"));
  }
  return run_crypt(pin, setting.data());
}

std::expected<bool, std::string> verify_pin(std::string_view pin, std::string_view hash) {
  if (!is_bcrypt(hash)) return std::unexpected(std::string("the stored hash is not a bcrypt hash"));
  const std::string stored(hash);
  auto recomputed = run_crypt(pin, stored.c_str());
  if (!recomputed) return std::unexpected(recomputed.error());
  // Unequal lengths are a mismatch; the memcmp below then needs equal sizes.
  if (recomputed->size() != stored.size()) return false;
  return CRYPTO_memcmp(recomputed->data(), stored.data(), stored.size()) == 0;
}

}  // namespace crypto::pin_hash
