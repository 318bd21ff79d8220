// What the command trace (VELKORA_TRACE_IPC) may print of an answer.
#pragma once

#include <string_view>

#include "app/command.hpp"

namespace app::ipc_trace {

// The answer as the trace shows it: the sign-in token and the user's
// encryption key are secrets and never reach a log, so a command answering
// one shows "(hidden)" in its place; null (nothing stored) and refusals
// stay as they are.
CommandReply traceable(std::string_view command, const CommandReply& reply);

}  // namespace app::ipc_trace
