#include "app/window_mode.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/command_table.hpp"
#include "app/deep_links.hpp"
#include "app/events.hpp"
#include "app/interface_files.hpp"
#include "app/command_worker.hpp"
#include "app/page_messages.hpp"
#include "app/shell_services.hpp"
#include "platform/web_window.hpp"
#include "shared/crash_reporter.hpp"

namespace app {
namespace {

namespace web = platform::web_window;

web::WindowOptions window_options(const config::WindowSettings& settings) {
  return {settings.label,     settings.page,       settings.title,     settings.width,      settings.height,
          settings.min_width, settings.min_height, settings.resizable, settings.center, settings.decorations};
}

class NativeWindows final : public WindowHost {
 public:
  explicit NativeWindows(web::WindowSystem& system) : system_(system) {}
  std::vector<std::string> labels() override { return system_.labels(); }
  Result<void> create(const config::WindowSettings& settings) override { return system_.open(window_options(settings)); }
  Result<void> act(std::string_view action, const std::string& label) override { return system_.act(action, label); }

 private:
  web::WindowSystem& system_;
};

// Diagnostics for tests and development: every command and its answer on
// standard error when VELKORA_TRACE_IPC is set.
bool tracing() { return std::getenv("VELKORA_TRACE_IPC") != nullptr; }

}  // namespace

int run_window_mode(AppState& state, const ApplicationContext& context, platform::single_instance::Instance& instance,
                    const std::vector<std::string>& launch_arguments) {
  std::unique_ptr<web::WindowSystem> system;
  std::unique_ptr<NativeWindows> host;
  std::shared_ptr<ShellServices> services;

  const auto serve = [](std::string_view path) {
    InterfaceResponse file = serve_interface_file(path);
    return web::SchemeAnswer{file.status, std::move(file.mime_type), std::move(file.body), std::move(file.headers)};
  };

  // Data commands run on their own thread, one at a time in the order the
  // pages sent them; shell services answer from their own workers. Both
  // answers are brought back to the main thread.
  CommandWorker worker;
  PageRoad road{[&state](std::string_view name, const CommandCall& call) { return dispatch_or_refuse(state, name, call); },
                &worker, nullptr, tracing()};
  const auto on_message = [&road](const std::string& label, bool local_origin, const std::string& message,
                                  std::function<void(std::string)> reply) {
    handle_page_message(road, label, local_origin, message, std::move(reply));
  };

  system = std::make_unique<web::WindowSystem>(serve, on_message);
  host = std::make_unique<NativeWindows>(*system);
  services = std::make_shared<ShellServices>(
      std::make_shared<platform::http_client::Bridge>(permissions::http_scope()), host.get());
  road.services = services.get();
  const auto launch_urls = deep_links::urls_in_arguments(launch_arguments);
  if (!launch_urls.empty()) services->set_launch_url(launch_urls.front());

  // Events for the pages, from whichever thread, reach every window.
  const int events = event_hub().subscribe([&system](const std::string& event, const nlohmann::json& payload) {
    web::post_to_main([&system, event, text = payload.dump()] {
      if (system) system->deliver_to_every_page(event, text);
    });
  });

  // The deep-link service: links arrive as arguments of second launches.
  // Its listener is attached by the setup step below.
  std::function<void(const nlohmann::json&)> deep_link_listener;
  instance.listen([&](platform::single_instance::Launch launch) {
    // The second launch itself changes nothing in this instance.
    const auto urls = deep_links::urls_in_arguments(launch.arguments);
    if (!urls.empty() && deep_link_listener) deep_link_listener(urls);
  });

  if (auto opened = system->open(window_options(context.main_window)); !opened) {
    shared::crash_reporter::fatal("Failed to setup app: " + opened.error().user_message());
  }
  // Setup step: attach the deep-link handler.
  deep_link_listener = [&system](const nlohmann::json& urls) {
    deep_links::handle_new_urls(urls, [&system] {
      const auto labels = system->labels();
      return std::find(labels.begin(), labels.end(), "login") != labels.end();
    });
  };

  system->run();
  event_hub().unsubscribe(events);
  services.reset();
  host.reset();
  system.reset();
  return 0;
}

}  // namespace app
