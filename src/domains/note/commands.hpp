// The nine note and note tag commands.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::note::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::note::commands
