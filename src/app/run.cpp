#include "app/run.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_config.hpp"
#include "app/app_state.hpp"
#include "app/application_context.hpp"
#include "app/serve_mode.hpp"
#include "app/window_mode.hpp"
#include "platform/allocator.hpp"
#include "platform/folders.hpp"
#include "platform/process.hpp"
#include "platform/single_instance.hpp"
#include "platform/web_window.hpp"
#include "shared/crash_reporter.hpp"

namespace app {
namespace {

struct LaunchOptions {
  bool serve = false;
  int port = 0;
  bool bad = false;
};

LaunchOptions parse_arguments(int argc, char** argv) {
  LaunchOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--serve") {
      options.serve = true;
    } else if (argument == "--port" && i + 1 < argc) {
      char* end = nullptr;
      const long port = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || port < 0 || port > 65535) options.bad = true;
      options.port = static_cast<int>(port);
    }
  }
  return options;
}

bool display_present() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

std::string working_folder() {
  std::error_code failure;
  return std::filesystem::current_path(failure).string();
}

}  // namespace

int run(int argc, char** argv) {
  shared::crash_reporter::configure(
      {std::string(config::product_name), std::string(config::version), config::crash_report_url()});
  if (argc > 1 && std::strcmp(argv[1], shared::crash_reporter::send_report_argument) == 0) {
    return shared::crash_reporter::send_report_for_signal(argc, argv);
  }
  const LaunchOptions options = parse_arguments(argc, argv);
  if (options.bad) {
    std::fprintf(stderr, "usage: velkora-inkarn [--serve [--port N]]\n");
    return 2;
  }
  platform::process::remember_arguments(argc, argv);
  platform::allocator::keep_freed_memory_for_reuse();

  // 1. Every fatal failure from here on is reported.
  shared::crash_reporter::init_panic_hook();
  // 2-4. The data folder (nothing is created), the database manager with no
  // database open, the session with no user.
  AppState state = make_app_state(platform::folders::app_data_dir());
  // 5-9. The shell's services are built by the front door below in their
  // order: single instance, opener, HTTP bridge, updater (configured, never
  // asked), process restart, deep links; then the setup step, the shared
  // states and the command dispatcher.
  // 10. The application context, on its own thread.
  auto context = build_application_context();
  if (!context) {
    std::fprintf(stderr, "The generated application context failed during its creation: %s\n",
                 context.error().user_message().c_str());
    return 101;
  }

  const bool window_mode = !options.serve && display_present();
  if (!window_mode) return run_serve_mode(state, ServeOptions{options.port});

  // 11. Build the application: the display, then the single instance, which
  // ends a second launch here, before any window.
  if (!platform::web_window::open_display(&argc, &argv)) {
    shared::crash_reporter::fatal("Running the application failed: cannot open the display");
  }
  const std::vector<std::string> arguments(argv, argv + argc);
  auto instance = platform::single_instance::claim_or_hand_over(std::string(config::identifier),
                                                                {arguments, working_folder()});
  if (!instance) return 0;
  // 12-13. The event loop; `main` opens, then the setup step runs.
  return run_window_mode(state, *context, *instance, arguments);
}

}  // namespace app
