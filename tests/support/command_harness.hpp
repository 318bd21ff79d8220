// Runs commands through the real command table in this process, on a fresh
// data folder and with the in-memory keychain, and reads their answers as
// the interface would receive them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/app_state.hpp"
#include "app/command_table.hpp"
#include "platform/keychain.hpp"
#include "support/temp_folder.hpp"

namespace test_support {

struct Reply {
  bool resolved = false;
  // The answer's JSON text exactly as sent, or the rejection's JSON string.
  std::string json;
  // The rejection's message, unquoted.
  std::string message() const { return resolved ? std::string() : nlohmann::json::parse(json).get<std::string>(); }
};

class CommandHarness : public ::testing::Test {
 protected:
  CommandHarness() { platform::keychain::use_in_memory_store_for_tests(); }

  Reply call(std::string_view name, std::string_view arguments = "{}") {
    app::CommandCall call;
    call.arguments = nlohmann::json::parse(arguments);
    const app::CommandReply reply = app::dispatch_or_refuse(state_, name, call);
    return {reply.resolved, reply.value.dump()};
  }

  // Answers the command's JSON, failing the test when it was rejected.
  std::string answer(std::string_view name, std::string_view arguments = "{}") {
    const Reply reply = call(name, arguments);
    EXPECT_TRUE(reply.resolved) << name << " " << arguments << ": " << reply.json;
    return reply.json;
  }

  // The rejection's message, failing the test when the command answered.
  std::string refusal(std::string_view name, std::string_view arguments = "{}") {
    const Reply reply = call(name, arguments);
    EXPECT_FALSE(reply.resolved) << name << " " << arguments << ": " << reply.json;
    return reply.message();
  }

  const std::filesystem::path& data_dir() const { return data_dir_.path(); }
  const std::filesystem::path& root() const { return data_dir_.root(); }
  std::optional<std::string> session_user() { return state_.session->lock()->user_id; }

  TempDataDir data_dir_;
  app::AppState state_ = app::make_app_state(data_dir_.path());
};

}  // namespace test_support
