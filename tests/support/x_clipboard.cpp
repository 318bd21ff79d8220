// Kept apart from the tests: Xlib's macros (None, Bool, Status) collide
// with names the tests use.
#include "support/x_clipboard.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <thread>

namespace test_support {

std::optional<std::string> clipboard_text(std::chrono::milliseconds limit) {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom target = XInternAtom(display, "VELKORA_TEST_PASTE", False);
  std::optional<std::string> text;
  if (XGetSelectionOwner(display, clipboard) != None) {
    // The owner writes the text into a property of a window of ours and
    // says so with a SelectionNotify event.
    const ::Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display, clipboard, utf8, target, window, CurrentTime);
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    XEvent event{};
    bool answered = false;
    while (!answered && std::chrono::steady_clock::now() < deadline) {
      if (XCheckTypedWindowEvent(display, window, SelectionNotify, &event) != 0) {
        answered = true;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    if (answered && event.xselection.property != None) {
      Atom type = None;
      int format = 0;
      unsigned long count = 0, left = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, window, target, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count,
                             &left, &data) == Success &&
          data != nullptr) {
        if (format == 8) text = std::string(reinterpret_cast<const char*>(data), count);
        XFree(data);
      }
    }
    XDestroyWindow(display, window);
  }
  XCloseDisplay(display);
  return text;
}

}  // namespace test_support
