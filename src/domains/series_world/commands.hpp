// The series world commands: get_series_world_list, add_series_world,
// update_series_world, add_series_world_element and
// delete_series_world_element.
#pragma once

namespace app {
class CommandTable;
}

namespace domains::series_world::commands {

void register_commands(app::CommandTable& table);

}  // namespace domains::series_world::commands
