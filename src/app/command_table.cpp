/*
 * Keeps the name-to-handler map of commands and routes calls through it. The table returned by
 * command_table() is filled once, on first use, by register_all_commands. Dispatch looks the name
 * up, refuses arguments nested too deeply, then runs the handler. Any exception the handler throws
 * is logged to stderr and becomes a generic refusal. dispatch_or_refuse adds the answer for an
 * unknown name.
 */
#include "app/command_table.hpp"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "app/command_registry.hpp"
#include "helpers/json_depth.hpp"

namespace app {

namespace detail {
// For example, ("bookId", "get_book", "missing") gives "invalid args `bookId` for command
// `get_book`: missing".
std::string invalid_args(std::string_view key, std::string_view command, std::string_view complaint) {
  return "invalid args `" + std::string(key) + "` for command `" + std::string(command) + "`: " + std::string(complaint);
}
}  // namespace detail

void CommandTable::add(CommandDefinition definition) {
  // Two registrations of one name would leave one of them unreachable
  // without a word: the table is built once at start, so this ends the
  // program there, long before a page calls either.
  if (handlers_.contains(definition.name)) {
    throw std::logic_error("command " + definition.name + " is registered twice");
  }
  handlers_.emplace(std::move(definition.name), std::move(definition.handler));
}

const CommandHandler* CommandTable::find(std::string_view name) const {
  // The map is keyed by std::string, so each lookup builds one from the view.
  auto found = handlers_.find(std::string(name));
  return found == handlers_.end() ? nullptr : &found->second;
}

std::vector<std::string> CommandTable::names() const {
  std::vector<std::string> all;
  all.reserve(handlers_.size());
  for (const auto& [name, handler] : handlers_) all.push_back(name);
  return all;
}

const CommandTable& command_table() {
  // A function-local static is initialised once, even under concurrent first calls. If add throws
  // on a duplicate, the exception leaves this call and the table stays unbuilt.
  static const CommandTable table = [] {
    CommandTable built;
    register_all_commands(built);
    return built;
  }();
  return table;
}

std::optional<CommandReply> dispatch_command(AppState& state, std::string_view name, const CommandCall& call) {
  return dispatch_command(command_table(), state, name, call);
}

std::optional<CommandReply> dispatch_command(const CommandTable& table, AppState& state, std::string_view name,
                                             const CommandCall& call) {
  const CommandHandler* handler = table.find(name);
  // Returned before the depth check, so an unknown name stays distinguishable from a refused call.
  if (handler == nullptr) return std::nullopt;
  // Handlers write, render and compare what they are given level by level.
  if (helpers::nested_deeper_than(call.arguments)) {
    return CommandReply::rejected(std::string(arguments_nested_too_deeply));
  }
  try {
    return (*handler)(state, call);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "command %.*s failed unexpectedly: %s\n", static_cast<int>(name.size()), name.data(),
                 e.what());
  } catch (...) {
    std::fprintf(stderr, "command %.*s failed unexpectedly\n", static_cast<int>(name.size()), name.data());
  }
  // Both catch branches end here; the exception's text goes only to stderr, never into the reply.
  return CommandReply::rejected("An unexpected error occurred. Please try again.");
}

CommandReply dispatch_or_refuse(AppState& state, std::string_view name, const CommandCall& call) {
  if (auto reply = dispatch_command(state, name, call)) return std::move(*reply);
  return CommandReply::rejected("Command " + std::string(name) + " not found");
}

}  // namespace app
