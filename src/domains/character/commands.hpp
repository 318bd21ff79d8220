// The seven book character commands.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::character::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::character::commands
