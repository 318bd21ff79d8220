// The shell's own services as pages call them ("shell.<service>.<operation>"),
// for both front doors: each call is checked against the permission grant,
// then runs; its answer may come later and from another thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_config.hpp"
#include "app/command.hpp"
#include "app/permissions.hpp"
#include "app/updater_service.hpp"
#include "platform/http_client.hpp"

namespace app {

// The windows of the window mode, as the shell's services drive them.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual std::vector<std::string> labels() = 0;
  virtual Result<void> create(const config::WindowSettings& settings) = 0;
  // "show", "hide", "focus", "close" or "center" on the window of that label.
  virtual Result<void> act(std::string_view action, const std::string& label) = 0;
};

// Called exactly once with the call's answer.
using ShellAnswer = std::function<void(CommandReply)>;

inline bool is_shell_call(std::string_view name) { return name.starts_with("shell."); }

class ShellServices {
 public:
  // `windows` may be null (serve mode has no windows of its own). Without
  // `updater`, the updater of the configuration.
  ShellServices(std::shared_ptr<platform::http_client::Bridge> bridge, WindowHost* windows,
                std::shared_ptr<UpdaterService> updater = nullptr);

  void call(std::string_view name, const Json& args, const permissions::Caller& caller, ShellAnswer answer);

  // The deep link the application was started with, if any.
  void set_launch_url(std::string url) { launch_url_ = std::move(url); }

 private:
  void call_http(std::string_view operation, const Json& args, ShellAnswer answer);
  Result<OrderedJson> call_window(std::string_view operation, const Json& args);
  void call_updater(std::string_view operation, ShellAnswer answer);

  std::shared_ptr<platform::http_client::Bridge> bridge_;
  std::shared_ptr<UpdaterService> updater_;
  WindowHost* windows_;
  std::string launch_url_;
};

}  // namespace app
