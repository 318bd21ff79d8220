// The commands of the whole-series exchange.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::series_exchange::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::series_exchange::commands
