// Plain text of an HTML fragment, for exports and word counts.
#pragma once

#include <string>

namespace helpers {

// Paragraph and line-break tags become line feeds, span and heading tags
// go, every other tag stays; seven entities are decoded in one pass; blank
// line runs collapse to one line feed, space and tab runs to one space; the
// result is trimmed of Unicode white space.
std::string html_to_text(const std::string& html);

}  // namespace helpers
