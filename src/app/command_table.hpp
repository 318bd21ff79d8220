// The fixed table of commands and the dispatcher that matches a call's
// name against it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/command.hpp"

namespace app {

class CommandTable {
 public:
  // Throws std::logic_error when the name is in the table already.
  void add(CommandDefinition definition);
  const CommandHandler* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::unordered_map<std::string, CommandHandler> handlers_;
};

// Every command of the program, built once.
const CommandTable& command_table();

// Runs the named command and answers it, or answers nothing when the name
// is not in the table (exact, byte-for-byte match). Nothing a handler throws
// escapes: it becomes an internal error answer.
std::optional<CommandReply> dispatch_command(AppState& state, std::string_view name, const CommandCall& call);

// The same against another table (tests).
std::optional<CommandReply> dispatch_command(const CommandTable& table, AppState& state, std::string_view name,
                                             const CommandCall& call);

// dispatch_command, with the shell's refusal for an unknown name.
CommandReply dispatch_or_refuse(AppState& state, std::string_view name, const CommandCall& call);

}  // namespace app
