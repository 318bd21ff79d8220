// The native windows: GTK windows each holding a web view that shows pages
// of the application's own scheme, served from memory, and talks to the
// back end through a script message handler that answers asynchronously.
// No GTK or WebKit type appears here.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "error/app_error.hpp"

namespace platform::web_window {

// The application's own origin in the web views.
inline constexpr const char* scheme = "velkora-app";
inline constexpr const char* origin = "velkora-app://localhost";

struct WindowOptions {
  std::string label;
  std::string path;  // a page of the own origin, "/" or "/login/login/"
  std::string title;
  int width = 800, height = 600;
  int min_width = 0, min_height = 0;
  bool resizable = true;
  bool center = false;
  bool decorations = true;
};

struct SchemeAnswer {
  int status = 200;
  std::string mime_type;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

// Answers a request of a page for a path of the own origin.
using SchemeHandler = std::function<SchemeAnswer(std::string_view path)>;

// One message posted by a page: the window's label, whether the page is of
// the own origin, the message text; `reply` must be called exactly once,
// on the main thread, with the reply text.
using MessageHandler = std::function<void(const std::string& label, bool local_origin, const std::string& message,
                                          std::function<void(std::string)> reply)>;

// Opens the display; false when there is none.
bool open_display(int* argc, char*** argv);

// Runs `work` on the main thread, from any thread.
void post_to_main(std::function<void()> work);

class WindowSystem {
 public:
  WindowSystem(SchemeHandler serve, MessageHandler on_message);
  ~WindowSystem();
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  // Creates and shows a window. Fails when the label is taken.
  Result<void> open(const WindowOptions& options);
  std::vector<std::string> labels() const;
  // "show", "hide", "focus", "close" or "center".
  Result<void> act(std::string_view action, const std::string& label);
  // Sends an event to the page of every window (main thread only).
  void deliver_to_every_page(const std::string& event, const std::string& payload_json);

  // Runs the event loop until the last window is gone.
  void run();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::web_window
