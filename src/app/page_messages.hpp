// How a message of a window's page becomes a command and its answer. Shell
// services answer on their own threads; every other command is handed to
// the one data-command thread (CommandWorker), runs there in the order the
// pages sent it, and its answer is carried back to the main thread, where
// the page's promise is settled.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/command.hpp"

namespace app {

class CommandWorker;
class ShellServices;

struct PageRoad {
  // Runs one data command (the program's table: dispatch_or_refuse).
  std::function<CommandReply(std::string_view name, const CommandCall& call)> dispatch;
  CommandWorker* worker = nullptr;
  // None where the pages make no shell calls.
  ShellServices* services = nullptr;
  // Every data command and its answer on standard error.
  bool trace = false;
};

// Handles one page message on the main thread: `reply` is called exactly
// once, on the main thread, with the page's envelope {"ok", "value"|"error"}.
void handle_page_message(const PageRoad& road, const std::string& label, bool local_origin, const std::string& message,
                         std::function<void(std::string)> reply);

}  // namespace app
