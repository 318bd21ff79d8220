// The native front door: the windows, their pages served from memory, the
// commands and shell services their pages call, and the events sent back.
#pragma once

#include <string>
#include <vector>

#include "app/app_state.hpp"
#include "app/application_context.hpp"
#include "platform/single_instance.hpp"

namespace app {

// Opens `main`, runs the setup step and the event loop until the last
// window closes. Must be called after the display was opened. Returns the
// process status.
int run_window_mode(AppState& state, const ApplicationContext& context, platform::single_instance::Instance& instance,
                    const std::vector<std::string>& launch_arguments);

}  // namespace app
