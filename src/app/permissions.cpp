/*
 * Decides whether a window may call one of the shell's services, and lists the origins its HTTP
 * bridge may reach. A call passes only when it comes from the local origin, from a window labelled
 * exactly "login" or "main", and names "shell." followed by an entry of the granted list; every
 * failure gives the same validation error. The HTTP scope is rebuilt from the configured hosts on
 * each call.
 */
#include "app/permissions.hpp"

#include <algorithm>
#include <array>

#include "app/app_config.hpp"

namespace app::permissions {
namespace {

constexpr std::array<std::string_view, 2> window_patterns = {"login", "main"};

// Every operation of the shell's services that a window may call. What a
// service offers beyond these (resizing, maximising, destroying a window,
// changing a web view, ending the process, ...) is refused.
constexpr std::string_view granted_operations[] = {
    // application information
    "app.version", "app.name", "app.identifier", "app.bundle_type", "app.shell_version",
    "app.supports_multiple_windows", "app.listen", "app.unlisten",
    // events
    "event.listen", "event.unlisten", "event.emit", "event.emit_to",
    // windows
    "window.create", "window.center", "window.close", "window.hide", "window.show", "window.focus",
    "window.toggle_maximize", "window.list", "window.scale_factor", "window.inner_position", "window.outer_position",
    "window.inner_size", "window.outer_size", "window.is_fullscreen", "window.is_minimized", "window.is_maximized",
    "window.is_focused", "window.is_decorated", "window.is_resizable", "window.is_maximizable",
    "window.is_minimizable", "window.is_closable", "window.is_visible", "window.is_enabled",
    "window.is_always_on_top", "window.title", "window.theme", "window.current_monitor", "window.primary_monitor",
    "window.monitor_from_point", "window.available_monitors", "window.cursor_position", "window.activity_name",
    "window.scene_identifier",
    // web views
    "webview.create", "webview.list", "webview.position", "webview.size", "webview.toggle_devtools",
    // HTTP bridge (each limited by the URL scope)
    "http.start", "http.send", "http.read", "http.cancel", "http.cancel_body",
    // opener, process, updater, deep links
    "opener.open_url", "process.restart", "updater.check", "updater.download", "updater.install",
    "updater.download_and_install", "deep_link.get_current",
};

}  // namespace

Result<void> check(std::string_view operation, const Caller& caller) {
  const auto refused = [&] {
    return fail(error::AppError::validation("Command " + std::string(operation) + " not allowed by ACL"));
  };
  if (!caller.local_origin) return refused();
  // Labels are compared whole, so a window labelled "main-2" is refused.
  if (std::find(window_patterns.begin(), window_patterns.end(), caller.window_label) == window_patterns.end()) {
    return refused();
  }
  // For example, "shell.window.create" from a local "main" window passes, while
  // "shell.window.destroy", or "window.create" without the prefix, is refused.
  std::string_view name = operation;
  if (!name.starts_with("shell.")) return refused();
  // 6 is the length of "shell.".
  name.remove_prefix(6);
  if (std::find(std::begin(granted_operations), std::end(granted_operations), name) == std::end(granted_operations)) {
    return refused();
  }
  return {};
}

std::vector<std::string> http_scope_patterns() {
  const auto& hosts = config::hosts();
  // Four patterns in all: the API and web URLs passed through config::origin_of, the product
  // origin as configured, and plain http to localhost on port 3001.
  return {config::origin_of(hosts.api_url), hosts.product_origin, config::origin_of(hosts.web_url),
          "http://localhost:3001"};
}

// A new Scope is built from the current patterns on each call.
platform::url_scope::Scope http_scope() { return platform::url_scope::Scope(http_scope_patterns()); }

}  // namespace app::permissions
