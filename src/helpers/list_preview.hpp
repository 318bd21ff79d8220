// The short form of a long text in list answers.
#pragma once

#include <string>

namespace helpers {

inline constexpr std::size_t list_preview_length = 150;

// `text` (valid UTF-8) whole when it has at most 150 characters (Unicode
// scalar values), else its first 150 characters followed by "...".
std::string list_preview(std::string text);

}  // namespace helpers
