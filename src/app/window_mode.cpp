#include "app/window_mode.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/command_table.hpp"
#include "app/deep_links.hpp"
#include "app/events.hpp"
#include "app/interface_files.hpp"
#include "app/ipc_trace.hpp"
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

// What the page's promise receives: the answer, or the rejection value.
std::string envelope(const CommandReply& reply) {
  OrderedJson out;
  out["ok"] = reply.resolved;
  out[reply.resolved ? "value" : "error"] = reply.value;
  return out.dump();
}

// Diagnostics for tests and development: every command and its answer on
// standard error when VELKORA_TRACE_IPC is set.
bool tracing() {
  static const bool on = std::getenv("VELKORA_TRACE_IPC") != nullptr;
  return on;
}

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

  // Commands run here, on the main thread, one at a time; shell services
  // may answer later from a worker, so their answer is brought back here.
  const auto on_message = [&](const std::string& label, bool local_origin, const std::string& message,
                              std::function<void(std::string)> reply) {
    const Json call = Json::parse(message, nullptr, false);
    if (!call.is_object() || !call.contains("name") || !call["name"].is_string()) {
      return reply(envelope(CommandReply::rejected("The call is not valid JSON.")));
    }
    const std::string name = call["name"];
    const Json arguments = call.contains("args") ? call["args"] : Json::object();
    if (is_shell_call(name)) {
      return services->call(name, arguments, {label, local_origin}, [reply](CommandReply answer) {
        web::post_to_main([reply, text = envelope(answer)] { reply(text); });
      });
    }
    CommandCall command_call;
    command_call.arguments = arguments;
    const CommandReply answer = dispatch_or_refuse(state, name, command_call);
    if (tracing()) {
      const std::string traced = envelope(ipc_trace::traceable(name, answer));
      std::fprintf(stderr, "ipc %s %s -> %s\n", label.c_str(), name.c_str(), traced.c_str());
    }
    reply(envelope(answer));
  };

  system = std::make_unique<web::WindowSystem>(serve, on_message);
  host = std::make_unique<NativeWindows>(*system);
  services = std::make_shared<ShellServices>(
      std::make_shared<platform::http_client::Bridge>(permissions::http_scope()), host.get());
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
