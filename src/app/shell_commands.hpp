// The shell's own commands: get_platform and dev_reset_all.
#pragma once

namespace app {

class CommandTable;

void register_shell_commands(CommandTable& table);

}  // namespace app
