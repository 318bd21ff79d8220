/*
 * Registers the two summary commands, get_synced_books and get_synced_series, as user commands
 * backed by the summary service.
 */
#include "domains/command_registrations.hpp"

#include "app/command_table.hpp"
#include "app/data_road.hpp"
#include "domains/sync_summary/service.hpp"

namespace domains::sync_summary::commands {

void register_commands(app::CommandTable& table) {
  table.add(app::user_command("get_synced_books", service::get_synced_books));
  table.add(app::user_command("get_synced_series", service::get_synced_series));
}

}  // namespace domains::sync_summary::commands
