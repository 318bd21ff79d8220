// The commands of the synchronisation summaries.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::sync_summary::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::sync_summary::commands
