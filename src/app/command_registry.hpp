// Where each domain's commands join the table. One line per domain: a
// domain exposes `register_commands(CommandTable&)` from its commands module.
#pragma once

namespace app {

class CommandTable;

void register_all_commands(CommandTable& table);

}  // namespace app
