#include "helpers/text_codecs.hpp"

#include <openssl/evp.h>

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace helpers::text_codecs {
namespace {

constexpr std::string_view base64_alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<signed char, 256> make_base64_table() {
  std::array<signed char, 256> table{};
  for (auto& entry : table) entry = -1;
  for (std::size_t i = 0; i < base64_alphabet.size(); ++i) {
    table[static_cast<unsigned char>(base64_alphabet[i])] = static_cast<signed char>(i);
  }
  return table;
}

constexpr auto base64_values = make_base64_table();

constexpr std::array<signed char, 256> make_hex_table() {
  std::array<signed char, 256> table{};
  for (auto& entry : table) entry = -1;
  for (int i = 0; i < 10; ++i) table['0' + i] = static_cast<signed char>(i);
  for (int i = 0; i < 6; ++i) {
    table['a' + i] = static_cast<signed char>(10 + i);
    table['A' + i] = static_cast<signed char>(10 + i);
  }
  return table;
}

constexpr auto hex_values = make_hex_table();

// The character at `position` as the user would read it: a whole UTF-8
// character when one starts there, else the byte alone.
std::string character_at(std::string_view text, std::size_t position) {
  const auto lead = static_cast<unsigned char>(text[position]);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
  if (position + length > text.size()) length = 1;
  return std::string(text.substr(position, length));
}

}  // namespace

std::string encode_base64(const unsigned char* data, std::size_t size) {
  std::string text(4 * ((size + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data, static_cast<int>(size));
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::expected<Bytes, std::string> decode_base64(std::string_view text) {
  // Up to two trailing "=" are padding; any other "=" is a bad symbol.
  std::size_t body = text.size();
  std::size_t padding = 0;
  while (padding < 2 && body > 0 && text[body - 1] == '=') {
    --body;
    ++padding;
  }
  for (std::size_t i = 0; i < body; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (base64_values[byte] < 0) {
      return std::unexpected("Invalid symbol " + std::to_string(byte) + ", offset " + std::to_string(i) + ".");
    }
  }
  const std::size_t remainder = body % 4;
  if (remainder == 1) return std::unexpected("Invalid input length: " + std::to_string(text.size()));
  const std::size_t expected_padding = remainder == 0 ? 0 : 4 - remainder;
  if (padding != expected_padding) return std::unexpected(std::string("Invalid padding"));

  if (remainder != 0) {
    // The bits of the last symbol that carry no byte must be zero.
    const std::size_t last = body - 1;
    const auto value = static_cast<unsigned>(base64_values[static_cast<unsigned char>(text[last])]);
    const unsigned unused_mask = remainder == 2 ? 0x0f : 0x03;
    if ((value & unused_mask) != 0) {
      return std::unexpected("Invalid last symbol " + std::to_string(static_cast<unsigned char>(text[last])) +
                             ", offset " + std::to_string(last) + ".");
    }
  }

  Bytes bytes;
  bytes.reserve(body * 3 / 4);
  unsigned accumulator = 0;
  int bits = 0;
  for (std::size_t i = 0; i < body; ++i) {
    accumulator = (accumulator << 6) | static_cast<unsigned>(base64_values[static_cast<unsigned char>(text[i])]);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<unsigned char>((accumulator >> bits) & 0xff));
    }
  }
  return bytes;
}

namespace {

#if defined(__SSE2__)
// Sixteen digits into eight bytes at once; false (nothing written) when one
// of them is not a hex digit, so that the caller can say which.
bool decode_sixteen_digits(const unsigned char* digits, unsigned char* out) {
  const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(digits));
  const auto within = [](__m128i value, char low, char high) {
    // Signed compares: bytes of 0x80 and above are negative and fall outside.
    return _mm_and_si128(_mm_cmpgt_epi8(value, _mm_set1_epi8(static_cast<char>(low - 1))),
                         _mm_cmplt_epi8(value, _mm_set1_epi8(static_cast<char>(high + 1))));
  };
  const __m128i is_digit = within(text, '0', '9');
  const __m128i is_letter = within(_mm_or_si128(text, _mm_set1_epi8(0x20)), 'a', 'f');
  if (_mm_movemask_epi8(_mm_or_si128(is_digit, is_letter)) != 0xFFFF) return false;
  // '0'-'9' keep their low four bits; 'a'-'f' and 'A'-'F' have 1-6 there.
  const __m128i values = _mm_add_epi8(_mm_and_si128(text, _mm_set1_epi8(0x0F)),
                                      _mm_and_si128(is_letter, _mm_set1_epi8(9)));
  // Each 16-bit lane holds a high digit in its low byte and a low digit in
  // its high byte.
  const __m128i high = _mm_slli_epi16(_mm_and_si128(values, _mm_set1_epi16(0x00FF)), 4);
  const __m128i low = _mm_srli_epi16(values, 8);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(_mm_or_si128(high, low), _mm_setzero_si128()));
  return true;
}
#endif

}  // namespace

std::expected<Bytes, std::string> decode_hex(std::string_view text) {
  if (text.size() % 2 != 0) return std::unexpected(std::string("Odd number of digits"));
  Bytes bytes(text.size() / 2);
  const auto* digits = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t i = 0;
#if defined(__SSE2__)
  // Stored fields are kilobytes of hex: decoding them would otherwise cost
  // more than deciphering them.
  while (i + 16 <= text.size() && decode_sixteen_digits(digits + i, bytes.data() + i / 2)) i += 16;
#endif
  for (; i < text.size(); i += 2) {
    const int high = hex_values[digits[i]];
    const int low = hex_values[digits[i + 1]];
    if ((high | low) < 0) {
      const std::size_t bad = high < 0 ? i : i + 1;
      return std::unexpected("Invalid character '" + character_at(text, bad) + "' at position " + std::to_string(bad));
    }
    bytes[i / 2] = static_cast<unsigned char>((high << 4) | low);
  }
  return bytes;
}

std::string describe_invalid_utf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    // Plain ASCII runs, eight bytes at a time.
    while (i + 8 <= size) {
      std::uint64_t word;
      std::memcpy(&word, bytes + i, sizeof word);
      if ((word & 0x8080808080808080ull) != 0) break;
      i += 8;
    }
    if (i >= size) break;
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t width = 0;
    unsigned char low = 0x80, high = 0xbf;  // allowed range of the second byte
    if (lead >= 0xc2 && lead <= 0xdf) {
      width = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      width = 3;
      if (lead == 0xe0) low = 0xa0;
      if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      width = 4;
      if (lead == 0xf0) low = 0x90;
      if (lead == 0xf4) high = 0x8f;
    }
    const std::string from = " from index " + std::to_string(i);
    if (width == 0) return "invalid utf-8 sequence of 1 bytes" + from;
    // Count the bytes that do continue the sequence correctly.
    std::size_t good = 1;
    while (good < width && i + good < size) {
      const unsigned char next = bytes[i + good];
      const bool fits = good == 1 ? (next >= low && next <= high) : (next >= 0x80 && next <= 0xbf);
      if (!fits) break;
      ++good;
    }
    if (good == width) {
      i += width;
      continue;
    }
    if (i + good == size) return "incomplete utf-8 byte sequence" + from;
    return "invalid utf-8 sequence of " + std::to_string(good) + " bytes" + from;
  }
  return {};
}

}  // namespace helpers::text_codecs
