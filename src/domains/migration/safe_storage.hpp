// Deciphering the values that the previous desktop version kept in its
// settings file under the safe-storage scheme of its desktop framework:
// "v10" followed by AES-128-CBC under a key derived from a password that
// the framework kept in the keychain.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace domains::migration::safe_storage {

// The names under which the previous version kept its password: service
// "{name} Safe Storage", account "{name}", tried in this order.
inline constexpr const char* application_names[] = {"Velkora Inkarn", "Electron"};

// The value of `blob` ("v10" + cipher text) under `password`, or none when
// it does not decipher to UTF-8 text.
std::optional<std::string> decipher_with_password(const std::vector<unsigned char>& blob, std::string_view password);

// The value of a stored text (base64 of the blob, without the "encrypted:"
// mark), trying the keychain password of each application name; none when
// no password deciphers it.
std::optional<std::string> decipher(std::string_view base64_text);

}  // namespace domains::migration::safe_storage
