/*
 * Registers the user command get_tombstones_since, which takes one 64-bit integer argument, since,
 * and passes it to the tombstone service.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/tombstone/service.hpp"

namespace domains::tombstone::commands {

void register_commands(app::CommandTable& table) {
  table.add(app::user_command("get_tombstones_since", service::get_tombstones_since, app::param<std::int64_t>("since")));
}

}  // namespace domains::tombstone::commands
