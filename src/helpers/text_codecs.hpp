// Strict base64 and hex codecs for the stored crypto formats. Their failure
// texts reach users inside the encryption errors, so they are fixed.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace helpers::text_codecs {

using Bytes = std::vector<unsigned char>;

// Standard alphabet with "=" padding.
std::string encode_base64(const unsigned char* data, std::size_t size);

// Standard alphabet; canonical padding required and non-zero trailing bits
// refused. Failure texts: "Invalid symbol {byte}, offset {n}.",
// "Invalid input length: {n}", "Invalid last symbol {byte}, offset {n}.",
// "Invalid padding".
std::expected<Bytes, std::string> decode_base64(std::string_view text);

// Digits of either case. Failure texts: "Odd number of digits",
// "Invalid character '{c}' at position {n}" (n counted from 0).
std::expected<Bytes, std::string> decode_hex(std::string_view text);

// Empty when `bytes` is valid UTF-8, else the description of the first bad
// sequence: "invalid utf-8 sequence of {n} bytes from index {i}" or
// "incomplete utf-8 byte sequence from index {i}".
std::string describe_invalid_utf8(std::string_view bytes);

}  // namespace helpers::text_codecs
