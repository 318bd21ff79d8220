// Start-up: parse the front door to use, build the shared states, run.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app_state.hpp"
#include "app/serve_mode.hpp"
#include "platform/folders.hpp"

namespace {

struct LaunchOptions {
  bool serve = false;
  int port = 0;
  bool bad = false;
};

// Unknown arguments are skipped, and a --port that is the last argument is ignored; a value with
// trailing characters or outside 0..65535 sets bad, so "--port 80x" and "--port 70000" both end in
// the usage message.
LaunchOptions parse_arguments(int argc, char** argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--serve") {
      options.serve = true;
    } else if (argument == "--port" && i + 1 < argc) {
      char* end = nullptr;
      const long port = std::strtol(argv[++i], &end, 10);
      // Only when strtol consumed the whole text does end point at the terminator.
      if (*end != '\0' || port < 0 || port > 65535) options.bad = true;
      options.port = static_cast<int>(port);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const LaunchOptions options = parse_arguments(argc, argv);
  if (options.bad) {
    std::fprintf(stderr, "usage: velkora-inkarn [--serve [--port N]]\n");
    return 2;
  }
  app::AppState state = app::make_app_state(platform::folders::app_data_dir());
  // Port 0, the default, makes the server bind any free loopback port and print the address it
  // got.
  return app::run_serve_mode(state, app::ServeOptions{options.port});
}
