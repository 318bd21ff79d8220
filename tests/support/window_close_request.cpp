// Kept apart from the tests: Xlib's macros (None, Bool, Status) collide
// with names the tests use.
#include "support/window_close_request.hpp"

#include <X11/Xlib.h>

namespace test_support {

bool request_window_close(const std::string& window_id) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  const auto window = static_cast<::Window>(std::stoul(window_id, nullptr, 16));
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(display, window, False, NoEventMask, &event) != 0;
  XCloseDisplay(display);  // sends what is pending
  return sent;
}

}  // namespace test_support
