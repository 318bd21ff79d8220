// The commands of the book exchange: upload and download of a whole book.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::exchange::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::exchange::commands
