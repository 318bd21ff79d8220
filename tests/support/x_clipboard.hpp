// The text of the X server's clipboard, as a pasting program would get it,
// for tests that copy what a page shows (a bare X server has no other way
// to read a page's text from outside).
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace test_support {

// The CLIPBOARD selection as UTF-8 text; none when no program owns it, the
// owner does not answer within `limit`, or the display cannot be reached.
std::optional<std::string> clipboard_text(std::chrono::milliseconds limit = std::chrono::milliseconds(3000));

}  // namespace test_support
