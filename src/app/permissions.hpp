// The permission grant of the windows over the shell's own services (not
// the program's commands, which any window may call): which windows, from
// which origin, may call which operation, and which URLs the HTTP bridge
// may reach. Built in, never changed at run time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "error/app_error.hpp"
#include "platform/url_scope.hpp"

namespace app::permissions {

struct Caller {
  std::string window_label;
  // The calling page was served from the application's own origin.
  bool local_origin = false;
};

// Ok when `operation` (such as "shell.window.create") is granted to the
// caller; otherwise "Command <operation> not allowed by ACL".
Result<void> check(std::string_view operation, const Caller& caller);

// Origins the HTTP bridge may reach: the web service, the product web host
// and the web site at their configured origins (https on the default port
// unless VELKORA_API_URL / VELKORA_WEB_URL say otherwise), and plain http to
// localhost:3001.
std::vector<std::string> http_scope_patterns();
platform::url_scope::Scope http_scope();

}  // namespace app::permissions
