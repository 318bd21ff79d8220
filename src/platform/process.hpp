// The process itself: its launch arguments and restarting it.
#pragma once

#include <string>
#include <vector>

#include "error/app_error.hpp"

namespace platform::process {

// Kept at start so that a restart launches the program the same way.
void remember_arguments(int argc, char** argv);
const std::vector<std::string>& launch_arguments();

// Replaces the process with a fresh start of the same program and
// arguments; returns only when that fails.
Result<void> restart();

// The path the running program was started from, as it was at start-up.
std::string executable_path();

}  // namespace platform::process
