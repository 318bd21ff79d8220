// The series commands: list, read, create, edit and delete the user's local
// series and arrange their books.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::series::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::series::commands
