// The nine book location commands.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::location::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::location::commands
