// Signatures in the minisign format (Ed25519, through libsodium): how the
// updater knows that a downloaded file is the maker's before it uses it.
//
// A public key is two lines: "untrusted comment: ..." and the base64 of
// "Ed", an 8-byte key id and the 32-byte key. A signature is four lines:
// "untrusted comment: ...", the base64 of the algorithm ("Ed": the file is
// signed itself, "ED": its BLAKE2b-512 digest is), the key id and the
// 64-byte signature; "trusted comment: ..." and the base64 of a signature
// of the first signature followed by that comment's text.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "error/app_error.hpp"

namespace platform::minisign {

struct PublicKey {
  std::array<unsigned char, 8> key_id{};
  std::array<unsigned char, 32> key{};
};

// The key's two-line text. Fails with a Validation error naming what is wrong.
Result<PublicKey> parse_public_key(std::string_view text);

// Ok only when `signature` (the four-line text) is a signature of `content`
// by the secret half of `key` and its trusted comment is signed too.
Result<void> verify(std::string_view content, std::string_view signature, const PublicKey& key);

// The settings and the release feed carry these texts base64-encoded once
// more (standard alphabet): the text, or a Validation error.
Result<std::string> unwrap_base64(std::string_view wrapped);

}  // namespace platform::minisign
