// The book commands: list, read, create, edit and delete the user's local
// books and switch their tools.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::book::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::book::commands
