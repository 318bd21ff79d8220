// User text inside the XML parts of the DOCX and EPUB packages.
#pragma once

#include <string>
#include <string_view>

namespace domains::book_export::xml_text {

// Appends `text` escaped for element content and attribute values (& < > "
// as entities). Characters XML 1.0 does not allow (controls other than tab,
// line feed and carriage return, U+FFFE, U+FFFF) and bytes that are not
// UTF-8 are dropped.
void append_escaped(std::string& out, std::string_view text);

std::string escaped(std::string_view text);

}  // namespace domains::book_export::xml_text
