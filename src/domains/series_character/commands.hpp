// The seven series character commands.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::series_character::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::series_character::commands
