/*
 * Checks that the trace copy of a command reply hides the value of exactly two commands, get_token
 * and get_user_encryption_key, when they resolve with a value. Null values, refusals, other
 * commands and names that differ by even one character are traced unchanged, and the resolved flag
 * always matches the original reply.
 */
#include "app/ipc_trace.hpp"

#include <gtest/gtest.h>

namespace {

using app::CommandReply;
using app::OrderedJson;

TEST(IpcTrace, SecretsNeverReachTheTraceWhateverElseDoes) {
  struct Case {
    const char* command;
    CommandReply answer;
    OrderedJson traced;
  };
  const Case cases[] = {
      {"get_token", CommandReply::ok(OrderedJson("eyJhbGciOi.secret")), OrderedJson("(hidden)")},
      {"get_user_encryption_key", CommandReply::ok(OrderedJson("c2VjcmV0LWtleQ==")), OrderedJson("(hidden)")},
      // Nothing stored and refusals tell what the trace is for.
      {"get_token", CommandReply::ok(OrderedJson()), OrderedJson()},
      {"get_user_encryption_key", CommandReply::rejected("No user session. Please log in first."),
       OrderedJson("No user session. Please log in first.")},
      {"get_platform", CommandReply::ok(OrderedJson("macos")), OrderedJson("macos")},
      // Names match exactly, as the dispatcher matches them.
      {"get_token ", CommandReply::ok(OrderedJson("x")), OrderedJson("x")},
  };
  for (const auto& c : cases) {
    const CommandReply traced = app::ipc_trace::traceable(c.command, c.answer);
    // Hiding replaces only the value: a rejected reply stays rejected in the trace.
    EXPECT_EQ(traced.resolved, c.answer.resolved) << c.command;
    EXPECT_EQ(traced.value, c.traced) << c.command;
  }
}

}  // namespace
