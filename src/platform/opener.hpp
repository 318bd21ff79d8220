// Opening an address with the system's default handler, through GIO.
#pragma once

#include <string_view>

#include "error/app_error.hpp"

namespace platform::opener {

// http://, https:// or mailto: followed by a letter, digit or "_" and at
// least one more character. Nothing else is ever handed to the system.
bool is_openable(std::string_view url);

// Hands the address to the default handler; never through a shell.
Result<void> open_url(std::string_view url);

}  // namespace platform::opener
