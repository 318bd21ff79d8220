/*
 * Escapes user text for XML in one pass. ASCII bytes are handled one at a time, while other bytes
 * are decoded with U8_NEXT only to check them and are then copied as they came, so valid UTF-8 is
 * never re-encoded. escaped wraps append_escaped around a fresh string.
 */
#include "domains/export/xml_text.hpp"

#include <unicode/utf8.h>

#include <cstdint>

namespace domains::book_export::xml_text {

void append_escaped(std::string& out, std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < length;) {
    const std::uint8_t byte = bytes[i];
    if (byte < 0x80) {
      ++i;
      switch (byte) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        case '\t':
        case '\n':
        case '\r':
          out.push_back(static_cast<char>(byte));
          break;
        default:
          // Other bytes below 0x20 are dropped.
          if (byte >= 0x20) out.push_back(static_cast<char>(byte));
      }
      continue;
    }
    const std::int32_t start = i;
    std::int32_t c = 0;
    U8_NEXT(bytes, i, length, c);
    // U8_NEXT refuses surrogates and overlong forms itself.
    if (c < 0 || c == 0xFFFE || c == 0xFFFF) continue;
    // The original bytes are copied, so "é" as C3 A9 leaves as C3 A9.
    out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
  }
}

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  append_escaped(out, text);
  return out;
}

}  // namespace domains::book_export::xml_text
