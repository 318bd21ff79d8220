// The interface's generated command table: every command's name, argument
// object and answer as TypeScript, from the command table's signatures.
#pragma once

#include <expected>
#include <string>
#include <vector>

#include "app/command_table.hpp"

namespace app {

// The whole text of ui/src/commands/generated/commandTable.ts, or the
// conflicts that keep it from being written (two records under one name).
std::expected<std::string, std::vector<std::string>> typescript_command_table(const CommandTable& table);

}  // namespace app
