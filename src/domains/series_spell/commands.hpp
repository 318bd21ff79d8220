// The eight series spell commands.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::series_spell::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::series_spell::commands
