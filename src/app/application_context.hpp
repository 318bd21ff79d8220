// What start-up hands to the shell before it starts: the compiled-in
// configuration, checked, and the embedded interface. Built once, on a
// thread of its own with an 8 MiB stack, and never changed.
#pragma once

#include <string>

#include "app/app_config.hpp"
#include "error/app_error.hpp"

namespace app {

struct ApplicationContext {
  config::SemanticVersion version;
  config::WindowSettings main_window;
  std::string content_security_policy;  // of the entry document
};

// Builds the context on the context thread and waits for it. A thread that
// cannot be made is fatal (status 101); a context that cannot be built is
// reported and answered as the failure.
Result<ApplicationContext> build_application_context();

}  // namespace app
