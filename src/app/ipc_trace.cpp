/*
 * Swaps the answer of a secret-bearing command for "(hidden)" before the trace prints it, leaving
 * every other answer untouched.
 */
#include "app/ipc_trace.hpp"

#include <array>
#include <algorithm>

namespace app::ipc_trace {

namespace {
constexpr std::array<std::string_view, 2> commands_answering_secrets{"get_token", "get_user_encryption_key"};
}  // namespace

CommandReply traceable(std::string_view command, const CommandReply& reply) {
  const bool secret = std::ranges::find(commands_answering_secrets, command) != commands_answering_secrets.end();
  // Other commands, refusals and null answers come back as a copy of the same reply.
  if (!secret || !reply.resolved || reply.value.is_null()) return reply;
  return CommandReply::ok(OrderedJson("(hidden)"));
}

}  // namespace app::ipc_trace
