/*
 * Converts UTF-8 to single WinAnsi bytes. from_utf8 decodes one code point at a time with ICU's
 * U8_NEXT, and encode maps each code point to its byte or to "?".
 */
#include "domains/export/win_ansi.hpp"

#include <unicode/utf8.h>

#include <array>
#include <cstdint>
#include <utility>

namespace domains::book_export::win_ansi {
namespace {

// The characters Windows-1252 places at 0x80-0x9F.
constexpr std::array<std::pair<char32_t, unsigned char>, 27> upper_controls{{
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86}, {0x2021, 0x87},
    {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91},
    {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98},
    {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
}};

char encode(std::int32_t c) {
  if (c >= 0x20 && c < 0x7F) return static_cast<char>(c);
  // From 0xA0 to 0xFF Windows-1252 matches Latin-1, so these code points are their own bytes, and
  // "é" (U+00E9) becomes 0xE9.
  if (c >= 0xA0 && c <= 0xFF) return static_cast<char>(c);
  // Searches the 27 pairs in order. The code points 0x7F to 0x9F themselves match no pair and
  // become "?".
  for (const auto& [unicode, byte] : upper_controls) {
    if (static_cast<std::int32_t>(unicode) == c) return static_cast<char>(byte);
  }
  return '?';
}

}  // namespace

std::string from_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
  const auto length = static_cast<std::int32_t>(utf8.size());
  for (std::int32_t i = 0; i < length;) {
    if (bytes[i] < 0x80) {
      out.push_back(encode(bytes[i++]));
      continue;
    }
    std::int32_t c = 0;
    // U8_NEXT moves i past the sequence it reads and gives a negative c when that sequence is
    // ill-formed.
    U8_NEXT(bytes, i, length, c);
    out.push_back(c < 0 ? '?' : encode(c));
  }
  return out;
}

}  // namespace domains::book_export::win_ansi
