// The commands that apply what the server sends: its records of a book or
// a series, and its deletions.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::sync_apply::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::sync_apply::commands
