/*
 * Makes record ids and times: random bytes from OpenSSL's generator are hex-encoded and shaped
 * into a version 4 UUID unless the caller gave an id, and times come from the system clock in
 * whole seconds.
 */
#include "helpers/ids.hpp"

#include <openssl/rand.h>

#include <array>
#include <chrono>
#include <cstdlib>

namespace helpers {

void secure_random_bytes(unsigned char* out, std::size_t size) {
  // RAND_bytes answers 1 on success; anything else aborts rather than return unfilled bytes.
  if (RAND_bytes(out, static_cast<int>(size)) != 1) std::abort();
}

std::string to_hex(const unsigned char* data, std::size_t size) {
  static constexpr char digits[] = "0123456789abcdef";
  // Written into a sized buffer: this runs over every stored field.
  std::string hex(size * 2, '\0');
  char* out = hex.data();
  for (std::size_t i = 0; i < size; ++i) {
    // High nibble first: byte 0xa5 writes 'a' then '5'.
    out[2 * i] = digits[data[i] >> 4];
    out[2 * i + 1] = digits[data[i] & 0x0f];
  }
  return hex;
}

std::string create_unique_id(const std::optional<std::string>& given) {
  if (given) return *given;
  std::array<unsigned char, 16> bytes{};
  secure_random_bytes(bytes.data(), bytes.size());
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  const std::string hex = to_hex(bytes.data(), bytes.size());
  // Splits the 32 hex digits 8-4-4-4-12 into the 36-character dashed form.
  return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) + '-' +
         hex.substr(20);
}

std::int64_t timestamp_in_seconds() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since_epoch).count();
  return seconds < 0 ? 0 : static_cast<std::int64_t>(seconds);
}

}  // namespace helpers
