// A window manager's close button, for tests under a bare X server (no
// window manager runs there to send it).
#pragma once

#include <string>

namespace test_support {

// Sends the WM_DELETE_WINDOW message of the window's protocols to the
// top-level window of this id ("0x..." as xwininfo prints it); false when
// the display or the window cannot be reached.
bool request_window_close(const std::string& window_id);

}  // namespace test_support
