// The story plan commands: the whole plan of a book, and its save.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::act::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::act::commands
