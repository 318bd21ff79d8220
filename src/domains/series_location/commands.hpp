// The seven series location commands.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::series_location::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::series_location::commands
