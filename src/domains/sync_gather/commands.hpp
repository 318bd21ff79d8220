// The command gathering a book's records for the server.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::sync_gather::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::sync_gather::commands
