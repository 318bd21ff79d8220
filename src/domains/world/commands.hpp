// The book world commands: get_worlds, add_world, add_world_element,
// update_world and remove_world_element.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::world::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::world::commands
