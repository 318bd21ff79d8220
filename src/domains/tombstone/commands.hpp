// The tombstone command: the local deletions the interface sends the server.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::tombstone::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::tombstone::commands
