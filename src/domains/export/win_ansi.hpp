// Text in the encoding of the standard PDF fonts (WinAnsiEncoding, the
// Windows-1252 code page).
#pragma once

#include <string>
#include <string_view>

namespace domains::book_export::win_ansi {

// UTF-8 to WinAnsi bytes. A character the encoding lacks, a control
// character and a byte that is not UTF-8 each become "?".
std::string from_utf8(std::string_view utf8);

}  // namespace domains::book_export::win_ansi
