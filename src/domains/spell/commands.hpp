// The nine book spell commands.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::spell::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::spell::commands
