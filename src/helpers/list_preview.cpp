#include "helpers/list_preview.hpp"

namespace helpers {

std::string list_preview(std::string text) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A character starts at every byte that is not a continuation byte.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (characters == list_preview_length) {
      text.resize(i);
      text += "...";
      return text;
    }
    ++characters;
  }
  return text;
}

}  // namespace helpers
