// The chapter commands: list, add, retitle and reorder, remove and open the
// chapters (and the sheet) of a local book.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::chapter::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::chapter::commands
