#include "helpers/text_codecs.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using helpers::text_codecs::decode_hex;

// Every byte value in both cases of digits, at every offset of a long text,
// so that blocks decoded together and the tail decoded one by one agree.
TEST(HexDecoding, EveryByteInEitherCaseAtEveryOffset) {
  std::string lower, upper;
  for (int value = 0; value < 256; ++value) {
    static const char* digits = "0123456789abcdef";
    lower += digits[value >> 4];
    lower += digits[value & 15];
  }
  for (char c : lower) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (std::size_t skip = 0; skip < 40; skip += 2) {
    for (const std::string& text : {lower, upper}) {
      const auto bytes = decode_hex(std::string_view(text).substr(skip));
      ASSERT_TRUE(bytes) << bytes.error();
      ASSERT_EQ(bytes->size(), 256 - skip / 2);
      for (std::size_t i = 0; i < bytes->size(); ++i) ASSERT_EQ((*bytes)[i], i + skip / 2) << "skip " << skip;
    }
  }
}

// A wrong character is named with its position wherever it stands, also
// inside a run decoded sixteen digits at a time.
TEST(HexDecoding, AWrongCharacterIsNamedAtItsPosition) {
  for (const char wrong : {'g', 'G', ':', ' ', '/', '@', '`', '\x80', '\xff', '\0'}) {
    for (const std::size_t position : {std::size_t{0}, std::size_t{7}, std::size_t{15}, std::size_t{16},
                                       std::size_t{45}, std::size_t{63}}) {
      std::string text(64, 'a');
      text[position] = wrong;
      const auto bytes = decode_hex(text);
      ASSERT_FALSE(bytes) << static_cast<int>(wrong) << " at " << position;
      EXPECT_TRUE(bytes.error().ends_with("' at position " + std::to_string(position))) << bytes.error();
    }
  }
}

}  // namespace
