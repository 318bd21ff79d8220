// bcrypt hashes of offline PINs.
#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace crypto::pin_hash {

// A "$2b$10$..." hash with a fresh 16-byte salt; the failure text is the
// hashing layer's own.
std::expected<std::string, std::string> hash_pin(std::string_view pin);

// Whether `pin` matches `hash` (versions 2a, 2b, 2x and 2y at the cost the
// hash names), compared in constant time. A hash that cannot be used is a
// failure, not a mismatch.
std::expected<bool, std::string> verify_pin(std::string_view pin, std::string_view hash);

}  // namespace crypto::pin_hash
