// The command of series field propagation.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::series_sync::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::series_sync::commands
