// The loopback HTTP front door: the same embedded files and command road as
// the window, for headless machines and browser tests.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/app_state.hpp"
#include "app/shell_services.hpp"

namespace app {

struct ServeOptions {
  int port = 0;  // 0 picks a free port
};

class ServeServer {
 public:
  // Without `services`, the server runs its own (an HTTP bridge limited to
  // the built-in URL scope, no windows).
  ServeServer(AppState& state, ServeOptions options, std::shared_ptr<ShellServices> services = nullptr);
  ~ServeServer();

  // Binds 127.0.0.1; false when the port cannot be taken.
  bool bind();
  int port() const;
  const std::string& secret() const;
  // "http://127.0.0.1:<port>/#key=<secret>"
  std::string url() const;

  // Serves until stop() is called.
  void listen();
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The whole serve mode: bind, print the URL as the first line of standard
// output, serve until SIGINT or SIGTERM. Returns the process status.
int run_serve_mode(AppState& state, ServeOptions options);

}  // namespace app
