/*
 * Fills one command table with every command the program answers by calling each domain's
 * registration function in turn, all on the same table.
 */
#include "app/command_registry.hpp"

#include "app/command_table.hpp"
#include "app/shell_commands.hpp"
#include "domains/command_registrations.hpp"

namespace app {

// Runs once, from command_table() when the table is first built. CommandTable::add throws
// std::logic_error on a repeated name, so two domains registering one name end the program here.
// The order of these calls decides only which registration throws. It does not affect how a
// command is found later, because lookup goes by exact name in a hash map.
void register_all_commands(CommandTable& table) {
  // The shell's own commands go in first, so a domain command with a shell command's name is the
  // one that throws.
  register_shell_commands(table);
  domains::user::register_commands(table);
  domains::offline::register_commands(table);
  domains::migration::register_commands(table);
  domains::book::commands::register_commands(table);
  domains::series::commands::register_commands(table);
  domains::guideline::commands::register_commands(table);
  domains::tombstone::commands::register_commands(table);
  domains::chapter::commands::register_commands(table);
  domains::chapter_content::commands::register_commands(table);
  domains::chapter::link_commands::register_commands(table);
  domains::chapter::book_tags::register_commands(table);
  domains::act::commands::register_commands(table);
  domains::plotpoint::commands::register_commands(table);
  domains::incident::commands::register_commands(table);
  domains::issue::commands::register_commands(table);
  domains::character::commands::register_commands(table);
  domains::series_character::commands::register_commands(table);
  domains::spell::commands::register_commands(table);
  domains::series_spell::commands::register_commands(table);
  domains::book_export::commands::register_commands(table);
  domains::location::commands::register_commands(table);
  domains::series_location::commands::register_commands(table);
  domains::world::commands::register_commands(table);
  domains::series_world::commands::register_commands(table);
  domains::exchange::commands::register_commands(table);
  domains::series_sync::commands::register_commands(table);
  domains::sync_apply::commands::register_commands(table);
  domains::note::commands::register_commands(table);
  domains::sync_summary::commands::register_commands(table);
  domains::sync_gather::commands::register_commands(table);
  domains::series_exchange::commands::register_commands(table);
}

}  // namespace app
