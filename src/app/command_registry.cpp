#include "app/command_registry.hpp"

#include "app/command_table.hpp"
#include "app/shell_commands.hpp"

namespace app {

void register_all_commands(CommandTable& table) {
  register_shell_commands(table);
}

}  // namespace app
